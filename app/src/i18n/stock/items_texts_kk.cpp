/*
 * Supplies the Kazakh wording behind the ItemsTexts interface. Most methods return a constant made
 * with QStringLiteral, which builds the string data at compile time. Texts with parameters join
 * the argument, unchanged, to fixed pieces; counts pass through textsCount first, and kind or unit
 * codes are resolved by textsLookup in a small hash table. Only kindOption reaches into another
 * text group, through stringsFor. No method changes the object, and the only lasting data are the
 * tables inside the lookup methods, each built on its first call.
 */
#include "i18n/stock/items_texts_kk.h"

#include "i18n/common/strings.h"

QString ItemsTextsKk::tabTitle() const {
    return QStringLiteral("Позициялар");
}
QString ItemsTextsKk::newItemButton() const {
    return QStringLiteral("Позиция");
}
QString ItemsTextsKk::newItemNote() const {
    return QStringLiteral("әлі сақталмаған");
}
QString ItemsTextsKk::allKindsOption() const {
    return QStringLiteral("Барлық түрі");
}
// Quotes the label of newItemButton, «Позиция», to tell the user what to press. If that label
// changes, this sentence must change with it. emptyList carries the first statement alone, without
// the instruction.
QString ItemsTextsKk::emptyListStart() const {
    return QStringLiteral("Позициялар әзірге жоқ. Алғашқысын қосу үшін «Позиция» түймесін басыңыз");
}
QString ItemsTextsKk::emptyList() const {
    return QStringLiteral("Позициялар әзірге жоқ");
}
QString ItemsTextsKk::noMatches() const {
    return QStringLiteral("Ештеңе табылмады");
}
// minLevelHelp quotes this mark word for word. Changing it only here would leave the help
// describing a mark the user cannot find.
QString ItemsTextsKk::markLow() const {
    return QStringLiteral("Таусылып барады");
}
QString ItemsTextsKk::markOut() const {
    return QStringLiteral("Қоймада жоқ");
}
QString ItemsTextsKk::markCounting() const {
    return QStringLiteral("Түгендеу жүріп жатыр");
}
// The same words open unused and unusedNotice, but each method has its own literal, so a new term
// for this state has to be entered in all three.
QString ItemsTextsKk::markUnused() const {
    return QStringLiteral("Жұмыста емес");
}
QString ItemsTextsKk::pickText() const {
    return QStringLiteral(
        "Мұнда карточка ашылады: атауы, жеткізуші өлшемдері, ең аз қалдығы, партиялары мен қозғалыстары");
}
QString ItemsTextsKk::barcode() const {
    return QStringLiteral("Штрихкод");
}
QString ItemsTextsKk::newCardNote() const {
    return QStringLiteral("Атауын енгізіп, түрі мен бірлігін таңдаңыз");
}
QString ItemsTextsKk::readOnlyNote() const {
    return QStringLiteral(
        "Позицияны техкарталарды жүргізетін адам өзгертеді. Сізге карточка қарау үшін ашық");
}
QString ItemsTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString ItemsTextsKk::nameHelp() const {
    return QStringLiteral("Жеткізушінің жүкқұжатындағыдай, мысалы «Жоғары сұрыпты ұн»");
}
QString ItemsTextsKk::nameRequired() const {
    return QStringLiteral("Атауын енгізіңіз");
}
QString ItemsTextsKk::nameKkLabel() const {
    return QStringLiteral("Атауы (қаз.)");
}
// Tells the user that an empty Kazakh name falls back to the Russian one. The text only states
// that rule; nothing in this class applies it.
QString ItemsTextsKk::nameKkHelp() const {
    return QStringLiteral("Қойма тізімдерінің қазақша нұсқасы үшін. Бос болса, орысша атауы көрсетіледі");
}
QString ItemsTextsKk::kindLabel() const {
    return QStringLiteral("Түрі");
}
QString ItemsTextsKk::kindHint() const {
    return QStringLiteral(
        "Шикізат: сатып алынатын өнімдер. Жартылай фабрикат: техкарта бойынша өз өндірісіміздің өнімі. "
        "Қаптама тапсырыспен кетеді. Шығын материалдары: қолғап, жуғыш заттар");
}
// Warns before the choice is made that the unit cannot be changed later. fixedNote gives the
// reason once it is fixed, and the way out: create a new item and swap it in the recipes.
QString ItemsTextsKk::unitHint() const {
    return QStringLiteral("Қалдық пен техкарталар осы бірлікте жүреді. Кейін өзгертуге болмайды");
}
QString ItemsTextsKk::fixedNote() const {
    return QStringLiteral(
        "Түрі мен бірлігі өзгермейді: қалдықтар мен техкарталардың бүкіл тарихы соларда жүреді. Басқа бірлік "
        "керек болса, жаңа позиция жасап, техкарталарда осыны соған ауыстырыңыз");
}
QString ItemsTextsKk::groupLabel() const {
    return QStringLiteral("Санат");
}
QString ItemsTextsKk::groupHelp() const {
    return QStringLiteral("Қойма тізімдеріндегі рет үшін");
}
QString ItemsTextsKk::shelfLifeHelp() const {
    return QStringLiteral("Кіріс «дейін жарамды» күнін өзі ұсынады. Бос болса, мерзімсіз");
}
// The limits 1 and 3650 are written into the sentence, not passed in. If the accepted range
// changes, this text has to be edited by hand.
QString ItemsTextsKk::shelfLifeInvalid() const {
    return QStringLiteral("1-ден 3650-ге дейінгі бүтін күн саны");
}
// By this wording zero is not a valid minimum. Having no limit is expressed by an empty field, as
// minLevelHelp says. The sample number uses a decimal comma.
QString ItemsTextsKk::minLevelInvalid() const {
    return QStringLiteral("Нөлден үлкен сан, мысалы 2,5");
}
// For a conflict between two editors: the user's value was not saved because somebody else had
// just changed it. The second sentence says the field already shows the new value, so the field
// must be refreshed by the time this appears.
QString ItemsTextsKk::minLevelChangedElsewhere() const {
    return QStringLiteral("Ең аз қалдықты жаңа ғана басқа біреу өзгертті, сондықтан сіздікі сақталмады. "
                          "Мұнда енді жаңа мәні тұр: тексеріп, қажет болса өзгертіңіз");
}
// The second sentence, that the lot with the nearest expiry is used first, is repeated in
// lotsNote. The two should change together.
QString ItemsTextsKk::trackExpiryHelp() const {
    return QStringLiteral(
        "Кірісте «дейін жарамды» күні көрсетіледі. Мерзімі ең жақын партия бірінші жұмсалады");
}
QString ItemsTextsKk::trackLotHelp() const {
    return QStringLiteral("Әр кіріс партияға айналады: қалдық қай жеткізілімнен екені көрінеді");
}
QString ItemsTextsKk::balanceRule() const {
    return QStringLiteral("Қалдықты тек құжаттар өзгертеді: кіріс, есептен шығару, жылжыту, түгендеу");
}
// Explains why the balance is hidden: a blind count is running and the figure opens once the count
// is approved. markCounting says only that a count is under way.
QString ItemsTextsKk::countingNote() const {
    return QStringLiteral("Жасырын түгендеу жүріп жатыр: қалдық ол бекітілгенде ашылады");
}
QString ItemsTextsKk::noStockYet() const {
    return QStringLiteral(
        "Бұл қойма бойынша қозғалыс әлі болған жоқ: қалдық алғашқы кірістен кейін пайда болады");
}
QString ItemsTextsKk::onHand() const {
    return QStringLiteral("Қалдық");
}
QString ItemsTextsKk::available() const {
    return QStringLiteral("Бос");
}
QString ItemsTextsKk::stockValue() const {
    return QStringLiteral("Қалдық сомасы");
}
QString ItemsTextsKk::avgCost() const {
    return QStringLiteral("Бірлік өзіндік құны");
}
QString ItemsTextsKk::openMovements() const {
    return QStringLiteral("Барлық қозғалыс");
}
QString ItemsTextsKk::lotsNote() const {
    return QStringLiteral("Мерзімі ең жақын партия бірінші жұмсалады");
}
// States two rules: a new quantity for the same package replaces the earlier one, and posted
// documents keep theirs. The compiler joins the two literals, so the space ending the first one is
// what separates the words.
QString ItemsTextsKk::packagesNote() const {
    return QStringLiteral("Жеткізуші қораппен немесе қаппен әкелсе керек. Сол өлшемнің жаңа саны бұрынғысын "
                          "ауыстырады, өткізілген құжаттар өз санын сақтайды");
}
QString ItemsTextsKk::package() const {
    return QStringLiteral("Жеткізуші өлшемі");
}
QString ItemsTextsKk::packageHelp() const {
    return QStringLiteral("Жеткізуші өлшемі: қорап, қап, құты");
}
QString ItemsTextsKk::packageNewHelp() const {
    return QStringLiteral("Міндетті емес. Жеткізуші қораппен немесе қаппен әкелсе керек");
}
QString ItemsTextsKk::noPackage() const {
    return QStringLiteral("Өлшемсіз");
}
// The sample assumes a field labelled in kilograms: for a 25 kg bag the user enters 25, the number
// alone, because packageHolds already puts the unit in the label.
QString ItemsTextsKk::packageHoldsHelp() const {
    return QStringLiteral("Мысалы, 25 кг қап үшін 25");
}
QString ItemsTextsKk::packageHoldsRequired() const {
    return QStringLiteral("Бір өлшемде қанша екенін көрсетіңіз, мысалы 25");
}
QString ItemsTextsKk::usageTitle() const {
    return QStringLiteral("Қайда қолданылады");
}
QString ItemsTextsKk::usageNote() const {
    return QStringLiteral("Ауыстыру таңдалған күннен бастап барлық техкартаға бірден басқа позицияны қояды");
}
QString ItemsTextsKk::notUsed() const {
    return QStringLiteral("Техкарталарда әзірге қолданылмайды");
}
// Makes clear that removal is not deletion: the item leaves the selection lists, while its
// balance, movements and history stay. returnItem and returnTitle word the way back.
QString ItemsTextsKk::removeNote() const {
    return QStringLiteral("Позиция кіріс жүкқұжаты мен техкарталардағы таңдаудан жоғалады. Қалдығы, "
                          "қозғалыстары мен тарихы қалады. Кез келген уақытта қайтаруға болады");
}
QString ItemsTextsKk::unusedNotice() const {
    return QStringLiteral("Жұмыста емес: кіріс пен техкарталарда ұсынылмайды");
}
QString ItemsTextsKk::returnItem() const {
    return QStringLiteral("Жұмысқа қайтару");
}
// Borrows the word from the stock texts so that the filter and those texts cannot drift apart. The
// language is fixed to "kk" because this object is Kazakh whatever language is active elsewhere.
// The card uses kind instead, which has its own table.
QString ItemsTextsKk::kindOption(const QString& kind) const {
    return stringsFor(QStringLiteral("kk")).stock().itemType(kind);
}
QString ItemsTextsKk::unused(int count) const {
    return QStringLiteral("Жұмыста емес: ") + textsCount(count);
}
// The separator is added here, so the label must come without a colon. countOf(markOut(), 4) gives
// "Қоймада жоқ: " followed by textsCount(4). A zero count is not suppressed; whether to show the
// chip is up to the caller.
QString ItemsTextsKk::countOf(const QString& label, int count) const {
    return label + QStringLiteral(": ") + textsCount(count);
}
QString ItemsTextsKk::barcodeNotFound(const QString& code) const {
    return code + QStringLiteral(" штрихкоды бар позиция жоқ");
}

// The static table is built once, on the first call, which C++ makes safe across threads, and is
// only read afterwards. The keys are kind codes, not displayed words: "PACKAGING" gives "Қаптама".
QString ItemsTextsKk::kind(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RAW"), QStringLiteral("Шикізат")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Жартылай фабрикат")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Қаптама")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Шығын материалдары")},
    };
    return textsLookup(table, kind, QString());
}

// Only grams and millilitres have entries. Every other code, the empty one included, ends up as
// "Дана" without any error, so a new unit that is not added here and in countedIn would be shown
// as pieces.
QString ItemsTextsKk::unitName(const QString& unit) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("g"), QStringLiteral("Грамм")},
        {QStringLiteral("ml"), QStringLiteral("Миллилитр")},
    };
    return textsLookup(table, unit, QStringLiteral("Дана"));
}

// Must know the same codes as unitName, or one item would be described with two different units on
// the card.
QString ItemsTextsKk::countedIn(const QString& unit) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("g"), QStringLiteral("есеп бірлігі: грамм")},
        {QStringLiteral("ml"), QStringLiteral("есеп бірлігі: миллилитр")},
    };
    return textsLookup(table, unit, QStringLiteral("есеп бірлігі: дана"));
}

QString ItemsTextsKk::minLevel(const QString& unitWord) const {
    return QStringLiteral("Ең аз қалдық, ") + unitWord;
}
// The literal begins with a full stop, which makes the warehouse name a sentence of its own: "Бар"
// gives "Бар. Қалдық одан төмен болса, ...". The wording says below the minimum, so a balance
// equal to it is not described as low.
QString ItemsTextsKk::minLevelHelp(const QString& warehouseName) const {
    return warehouseName +
           QStringLiteral(
               ". Қалдық одан төмен болса, позиция «Таусылып барады» деп белгіленеді. Бос болса, шек жоқ");
}
QString ItemsTextsKk::stockTitle(const QString& warehouseName) const {
    return QStringLiteral("Қоймада: ") + warehouseName;
}
// The unit word can stay in its plain form because the case ending sits on the noun after it:
// "грамм" gives "түсім грамм бірлігімен енгізіледі".
QString ItemsTextsKk::noPackages(const QString& unitWord) const {
    return QStringLiteral("Жеткізуші өлшемі жоқ: түсім ") + unitWord +
           QStringLiteral(" бірлігімен енгізіледі");
}
QString ItemsTextsKk::packageHolds(const QString& unitWord) const {
    return QStringLiteral("Біреуінде қанша, ") + unitWord;
}
QString ItemsTextsKk::packageLine(const QString& unit, const QString& quantity) const {
    return QStringLiteral("1 ") + unit + QStringLiteral(" = ") + quantity;
}
QString ItemsTextsKk::usedInRecipes(int count) const {
    return QStringLiteral("Техкарталарда: ") + textsCount(count);
}
QString ItemsTextsKk::usedInAddons(int count) const {
    return QStringLiteral("қоспаларда: ") + textsCount(count);
}
QString ItemsTextsKk::usedInPackaging(int count) const {
    return QStringLiteral("тағам қаптамасында: ") + textsCount(count);
}
QString ItemsTextsKk::removeTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» жұмыстан алынсын ба?");
}
QString ItemsTextsKk::removedTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» жұмыстан алынды");
}
QString ItemsTextsKk::returnTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» жұмысқа қайтарылсын ба?");
}

// Worded here, not quoted: for a language review.
QString ItemsTextsKk::newItemTitle() const {
    return QStringLiteral("Жаңа номенклатура позициясы");
}
QString ItemsTextsKk::searchHint() const {
    return QStringLiteral("Атауы немесе штрихкод");
}
QString ItemsTextsKk::kindFilter() const {
    return QStringLiteral("Позиция түрі");
}
QString ItemsTextsKk::loadingItems() const {
    return QStringLiteral("Номенклатура жүктелуде");
}
QString ItemsTextsKk::pickTitle() const {
    return QStringLiteral("Позицияны таңдаңыз");
}
QString ItemsTextsKk::barcodeHelp() const {
    return QStringLiteral("Енгізіңіз немесе сканермен оқыңыз");
}
QString ItemsTextsKk::createWithBarcode() const {
    return QStringLiteral("Осы штрихкодпен позиция жасау");
}
QString ItemsTextsKk::createItem() const {
    return QStringLiteral("Позиция жасау");
}
QString ItemsTextsKk::unitLabel() const {
    return QStringLiteral("Есеп бірлігі");
}
// The label already names days as the unit, so the field holds a bare number, in line with
// shelfLifeInvalid.
QString ItemsTextsKk::shelfLife() const {
    return QStringLiteral("Жарамдылық мерзімі, күн");
}
QString ItemsTextsKk::trackExpiry() const {
    return QStringLiteral("Жарамдылық мерзімін қадағалау");
}
QString ItemsTextsKk::trackLot() const {
    return QStringLiteral("Партиялар бойынша жүргізу");
}
QString ItemsTextsKk::reserved() const {
    return QStringLiteral("Резервте");
}
// Says latest movements, not all of them; openMovements words the way to the full list.
QString ItemsTextsKk::movementsTitle() const {
    return QStringLiteral("Соңғы қозғалыстар");
}
QString ItemsTextsKk::lotsTitle() const {
    return QStringLiteral("Партиялар");
}
QString ItemsTextsKk::packagesTitle() const {
    return QStringLiteral("Жеткізуші өлшемдері");
}
QString ItemsTextsKk::pickPackage() const {
    return QStringLiteral("Жеткізуші өлшемін таңдаңыз");
}
QString ItemsTextsKk::addPackage() const {
    return QStringLiteral("Жеткізуші өлшемін қосу");
}
QString ItemsTextsKk::openUsage() const {
    return QStringLiteral("Техкарталар және ауыстыру");
}
// Worded as taking out of work, not as deleting, to match removeNote and the opposite action in
// returnItem.
QString ItemsTextsKk::remove() const {
    return QStringLiteral("Жұмыстан алу");
}
QString ItemsTextsKk::removeReasonHint() const {
    return QStringLiteral("Мысалы: енді сатып алмаймыз");
}
QString ItemsTextsKk::returnReasonHint() const {
    return QStringLiteral("Мысалы: қайта сатып аламыз");
}
