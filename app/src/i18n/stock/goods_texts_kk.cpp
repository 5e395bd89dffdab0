/*
 * Supplies the Kazakh wording for the texts that GoodsTexts declares. Most bodies return one
 * constant literal; the others join literals with the caller's strings, pass int counts through
 * textsCount(), or look a code up in a table. Some sentences are built from other methods of the
 * class, as folderHolds() and movedTo() use positions(), so rewording one can change another.
 * There is no state beyond three constant lookup tables, each created on the first call that needs
 * it. Examples in the comments below write the result of textsCount() as plain digits.
 */
#include "i18n/stock/goods_texts_kk.h"

QString GoodsTextsKk::treeHint() const {
    // The two pieces are joined into one literal by the compiler, which adds no space of its own.
    // The space at the end of the first piece is what keeps the words apart, and the same goes for
    // the other split texts here.
    return QStringLiteral("Позицияны не папканы басқа жерге салу үшін сүйреңіз. Папкаға оң жақ батырма: атын "
                          "өзгерту, жылжыту, жою.");
}
QString GoodsTextsKk::folderEmpty() const {
    return QStringLiteral("Папка бос.");
}
QString GoodsTextsKk::deleteKeeps() const {
    return QStringLiteral("Қалдықтар, өзіндік құн, техкарталар мен құжаттар өзгермейді.");
}
QString GoodsTextsKk::deleteUndo() const {
    // Two facts are fixed inside this sentence: the name of the button, which must match undo(),
    // and the 10 seconds given for taking the deletion back. Changing either elsewhere means
    // changing it here by hand.
    return QStringLiteral(
        "«Болдырмау» батырмасымен 10 секунд ішінде қайтаруға болады. Жою журналға жазылады.");
}
QString GoodsTextsKk::foundAllHint() const {
    return QStringLiteral("барлық папкаларда · жол карточканы ашады");
}
QString GoodsTextsKk::foundFolderHint() const {
    return QStringLiteral("осы папкада және ішкі папкаларда");
}
QString GoodsTextsKk::noPrice() const {
    return QStringLiteral("баға жоқ");
}
QString GoodsTextsKk::noReceipts() const {
    return QStringLiteral("кіріс болмаған");
}
QString GoodsTextsKk::colUnitCost() const {
    return QStringLiteral("Бірлік өзіндік құны");
}
QString GoodsTextsKk::semisHint() const {
    // Explains that the planned cost follows the unit costs of the ingredients, nested
    // semi-finished products included, and that dishes already sold keep their cost. The
    // abbreviation is the one semiShort() returns.
    return QStringLiteral("Жоспарлы өзіндік құн: кіретін позициялардың бірлік өзіндік құны бойынша, ішіндегі "
                          "ЖФ да. Сатылған тағамдар өз өзіндік құнын сақтайды.");
}
QString GoodsTextsKk::showDeleted() const {
    return QStringLiteral("Жойылғандарды көрсету");
}
QString GoodsTextsKk::statusActive() const {
    return QStringLiteral("Белсенді");
}
QString GoodsTextsKk::statusDeleted() const {
    return QStringLiteral("Жойылған");
}
QString GoodsTextsKk::recipeNoActive() const {
    return QStringLiteral("Қолданыстағы нұсқа жоқ");
}
QString GoodsTextsKk::total() const {
    return QStringLiteral("Барлығы");
}
QString GoodsTextsKk::usageIntro() const {
    return QStringLiteral("Позиция қай тағамдар мен ЖФ-та қолданылады. Жол оның техкарталарын ашады.");
}
QString GoodsTextsKk::unusedNone() const {
    return QStringLiteral("Жұмыстағы барлық позициялар бір жерде қолданылады");
}
QString GoodsTextsKk::reasonsIntro() const {
    // Tells the user that a reason cannot be deleted, only switched off. The matching state labels
    // are reasonActive() and reasonOff().
    return QStringLiteral(
        "Есептен шығару актісінде таңдалатын себептер. Жоюға болмайды: керек емес себеп өшіріледі.");
}
QString GoodsTextsKk::categoryDefault() const {
    // Names the write-off expense category inside the text itself, so the quoted name does not
    // follow a category that is renamed in the data.
    return QStringLiteral("«Есептен шығару» бабы");
}
QString GoodsTextsKk::expenseCategoryHint() const {
    return QStringLiteral("Себеп бойынша");
}
QString GoodsTextsKk::processingNote() const {
    // Describes the processing act for the user: a draft leaves the stock alone, while posting
    // writes off the source product and receives the result at the source's cost. It has to be
    // reworded if posting ever works differently.
    return QStringLiteral("Жоба қойманы өзгертпейді. Өткізгенде бастапқы өнім есептен шығарылады, алынған "
                          "өнім бастапқының құнымен кіріске алынады.");
}
QString GoodsTextsKk::costShareHelp() const {
    // Shown for an empty cost share: the cost is then split by the unit cost of the received
    // products.
    return QStringLiteral("Бос болса: алынғанның бірлік өзіндік құны бойынша бөлінеді");
}
QString GoodsTextsKk::portions() const {
    return QStringLiteral("Порция");
}
QString GoodsTextsKk::layoutTitle() const {
    return QStringLiteral("Не есептен шығарылады");
}
QString GoodsTextsKk::layoutHint() const {
    // States the order of the write-off: a semi-finished product is first taken from its own
    // balance, and only the missing part is broken down by recipe into raw materials. With 5
    // portions needed and 3 in stock, 2 go by the recipe. Dishes and add-ons go by the recipe
    // throughout.
    return QStringLiteral("Жартылай фабрикат алдымен өз қалдығынан есептен шығарылады, жетпегені техкарта "
                          "бойынша шикізатқа дейін бөлінеді. Тағам мен қоспа әрқашан техкарта бойынша.");
}
QString GoodsTextsKk::originStock() const {
    return QStringLiteral("қоймадан");
}
QString GoodsTextsKk::originRecipe() const {
    return QStringLiteral("техкарта бойынша");
}
QString GoodsTextsKk::shortTitle() const {
    return QStringLiteral("Қоймада жетіспейді");
}
QString GoodsTextsKk::postNegative() const {
    return QStringLiteral("Минусқа өткізу");
}
QString GoodsTextsKk::noNegative() const {
    // Gives the user two ways out when the network forbids posting into the negative: enter the
    // receipt first or reduce the quantity. It is the counterpart of postNegative(), which offers
    // to post anyway.
    return QStringLiteral(
        "Желі минусқа өткізуге рұқсат бермейді. Алдымен кірісті рәсімдеңіз немесе мөлшерді азайтыңыз.");
}
QString GoodsTextsKk::preordersHint() const {
    return QStringLiteral("Асхана алдын ала тапсырысты өз уақытында өзі жұмысқа алады. Неше минут бұрын "
                          "ескерту филиал ережелерінде беріледі.");
}
QString GoodsTextsKk::allDays() const {
    return QStringLiteral("Барлық күндер");
}
QString GoodsTextsKk::noGuest() const {
    return QStringLiteral("Қонақ көрсетілмеген");
}
QString GoodsTextsKk::colType() const {
    return QStringLiteral("Түрі");
}
QString GoodsTextsKk::allTypes() const {
    return QStringLiteral("Барлық түрлер");
}
QString GoodsTextsKk::colFolder() const {
    // The user sees the word for category here, although the method name says folder, and
    // allFolders() follows the same wording. The folder tree texts such as newFolder() say "папка"
    // instead, so the two groups should not be merged.
    return QStringLiteral("Санат");
}
QString GoodsTextsKk::allFolders() const {
    return QStringLiteral("Барлық санаттар");
}
QString GoodsTextsKk::colBalance() const {
    return QStringLiteral("Қалдық");
}
QString GoodsTextsKk::colWarehouse() const {
    return QStringLiteral("Қойма");
}
QString GoodsTextsKk::colCost() const {
    return QStringLiteral("Өзіндік құны");
}
QString GoodsTextsKk::undo() const {
    return QStringLiteral("Болдырмау");
}
QString GoodsTextsKk::del() const {
    // The one-word label for deleting; deleteFolder() and moveAndDelete() use the same verb, so a
    // new word here calls for a look at those as well.
    return QStringLiteral("Жою");
}
QString GoodsTextsKk::addItem() const {
    return QStringLiteral("Позиция қосу");
}
QString GoodsTextsKk::rename() const {
    return QStringLiteral("Атын өзгерту");
}
QString GoodsTextsKk::create() const {
    return QStringLiteral("Құру");
}
QString GoodsTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString GoodsTextsKk::cancel() const {
    return QStringLiteral("Бас тарту");
}
QString GoodsTextsKk::productDish() const {
    return QStringLiteral("Тағам");
}
QString GoodsTextsKk::productSemi() const {
    return QStringLiteral("Жартылай фабрикат");
}
QString GoodsTextsKk::versionActive() const {
    return QStringLiteral("Қолданыста");
}
QString GoodsTextsKk::now() const {
    return QStringLiteral("Қазір");
}
QString GoodsTextsKk::print() const {
    return QStringLiteral("Басып шығару");
}
QString GoodsTextsKk::sortName() const {
    return QStringLiteral("Атауы бойынша");
}
QString GoodsTextsKk::excel() const {
    return QStringLiteral("Excel");
}
QString GoodsTextsKk::printOrganisation() const {
    return QStringLiteral("Желі");
}
QString GoodsTextsKk::printWarehouse() const {
    return QStringLiteral("Қойма");
}
QString GoodsTextsKk::printDate() const {
    return QStringLiteral("Күні");
}
QString GoodsTextsKk::newReason() const {
    return QStringLiteral("Жаңа себеп");
}
QString GoodsTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString GoodsTextsKk::nameKkLabel() const {
    return QStringLiteral("Қазақша атауы");
}
QString GoodsTextsKk::reasonActive() const {
    return QStringLiteral("Жұмыста");
}
QString GoodsTextsKk::reasonOff() const {
    return QStringLiteral("Өшірілген");
}
QString GoodsTextsKk::kindItem() const {
    return QStringLiteral("Номенклатура позициясы");
}
QString GoodsTextsKk::kindDish() const {
    return QStringLiteral("Тағам");
}
QString GoodsTextsKk::kindAddon() const {
    return QStringLiteral("Қоспа");
}
QString GoodsTextsKk::dishWord() const {
    return QStringLiteral("Тағам");
}
QString GoodsTextsKk::addonWord() const {
    return QStringLiteral("Қоспа");
}
QString GoodsTextsKk::openOrder() const {
    return QStringLiteral("Тапсырысты ашу");
}
QString GoodsTextsKk::pieces() const {
    return QStringLiteral("Дана");
}
QString GoodsTextsKk::receivedTitle() const {
    return QStringLiteral("Алынды");
}
QString GoodsTextsKk::openSource() const {
    // Reads exactly like openOrder(). They remain separate entries, so either label can be
    // reworded without touching the other.
    return QStringLiteral("Тапсырысты ашу");
}
QString GoodsTextsKk::today() const {
    return QStringLiteral("Бүгін");
}
QString GoodsTextsKk::groupDocuments() const {
    return QStringLiteral("Құжаттар");
}
QString GoodsTextsKk::shareLine(const QString& share) const {
    // The space before the percent sign belongs to the literal: shareLine("40") gives "құн үлесі
    // 40 %".
    return QStringLiteral("құн үлесі ") + share + QStringLiteral(" %");
}
QString GoodsTextsKk::shortLine(const QString& item, const QString& shortage) const {
    // The verb closes the sentence, so the amount has to stand before it: item "Ұн" with shortage
    // "2 кг" gives "«Ұн»: 2 кг жетіспейді".
    return QStringLiteral("«") + item + QStringLiteral("»: ") + shortage + QStringLiteral(" жетіспейді");
}
QString GoodsTextsKk::preorderTitle(int number, const QString& when) const {
    // The time goes before the word that means "for the time of", so it cannot simply be appended
    // at the end. Number 7 with "18:30" gives "№ 7 18:30 уақытына".
    return QStringLiteral("№ ") + textsCount(number) + QStringLiteral(" ") + when +
           QStringLiteral(" уақытына");
}
QString GoodsTextsKk::found(int count) const {
    return QStringLiteral("Табылды: ") + textsCount(count);
}
QString GoodsTextsKk::noPriceCount(int count) const {
    return QStringLiteral("бағасыз: ") + textsCount(count);
}
QString GoodsTextsKk::noRecipeCount(int count) const {
    return QStringLiteral("техкартасыз: ") + textsCount(count);
}
QString GoodsTextsKk::deleteTitle(const QString& folder) const {
    // The name is quoted as it comes, and an empty one would leave a bare pair of quotation marks
    // in the question.
    return QStringLiteral("«") + folder + QStringLiteral("» папкасын жою керек пе?");
}
QString GoodsTextsKk::folderMovedTo(const QString& folder, const QString& target) const {
    // The new parent gets its own pair of quotation marks, so names with spaces stay readable:
    // "Сүт" moved into "Өнімдер" gives "«Сүт» папкасы енді «Өнімдер» ішінде".
    return QStringLiteral("«") + folder + QStringLiteral("» папкасы енді «") + target +
           QStringLiteral("» ішінде");
}
QString GoodsTextsKk::folderDeleted(const QString& folder) const {
    return QStringLiteral("«") + folder + QStringLiteral("» папкасы жойылды");
}
QString GoodsTextsKk::asOfNote(const QString& day) const {
    // The day opens the sentence because the Kazakh words that follow depend on it. They limit the
    // figures to posted documents up to the end of that day, so drafts are not part of what is
    // described.
    return day + QStringLiteral(" күнінің соңындағы өткізілген құжаттар бойынша қалдықтар");
}
QString GoodsTextsKk::recipeCostLine(const QString& outputCost, const QString& unitCost) const {
    // The comma and the label of the unit cost are fixed, so both values are expected: "1 200" and
    // "240" give "Шығымның өзіндік құны 1 200, бірлігі 240".
    return QStringLiteral("Шығымның өзіндік құны ") + outputCost + QStringLiteral(", бірлігі ") + unitCost;
}
QString GoodsTextsKk::yieldLine(const QString& qty) const {
    return QStringLiteral("Техкарта бойынша шығымы ") + qty;
}
QString GoodsTextsKk::warehousesCount(int count) const {
    return QStringLiteral("қоймалар: ") + textsCount(count);
}
QString GoodsTextsKk::folderHolds(int items, int folders) const {
    // positions() brings both the number and its noun, so only the opening word is added here.
    QString text = QStringLiteral("Ішінде ") + positions(items);
    // Subfolders are mentioned only when there are some. 12 items and 2 folders give "Ішінде 12
    // позиция, ішкі папкалар: 2.", while 3 items and 0 folders give "Ішінде 3 позиция."
    if (folders != 0)
        text += QStringLiteral(", ішкі папкалар: ") + textsCount(folders);
    // The full stop comes after the optional part so that both forms end with it; this is also why
    // positions() must not bring one.
    return text + u'.';
}
QString GoodsTextsKk::movedTo(int count, const QString& folder) const {
    // For 4 positions and the folder "Сүт" this gives "4 позиция енді «Сүт» ішінде".
    return positions(count) + QStringLiteral(" енді «") + folder + QStringLiteral("» ішінде");
}
QString GoodsTextsKk::positions(int count) const {
    // A Kazakh noun stays in the singular after a number, so 1 and 25 share this form and no
    // plural rule is needed.
    return textsCount(count) + QStringLiteral(" позиция");
}
QString GoodsTextsKk::onHandLine(const QString& qty, const QString& where) const {
    // Holds for a null string as well as an empty one. Without this branch the line would end in a
    // comma with nothing after it.
    if (where.isEmpty())
        return QStringLiteral("Қалдық ") + qty;
    return QStringLiteral("Қалдық ") + qty + QStringLiteral(", ") + where;
}
QString GoodsTextsKk::docNo(const QString& type, const std::optional<QString>& no) const {
    // The same letters in both languages.
    return GoodsTexts::docNo(type, no);
}
QString GoodsTextsKk::recostLine(const QString& documentType, const QString& number,
                                 const std::optional<QString>& amount) const {
    // Only the exact code RECEIPT is called a delivery note; every other code, the empty one
    // included, falls back to the general word for a document. The parentheses are needed because
    // ?: binds more loosely than +, which would otherwise join the strings before the choice is
    // made.
    QString text = QStringLiteral("Өзіндік құн қайта есептелді: ") +
                   (documentType == u"RECEIPT" ? QStringLiteral("жүкқұжат") : QStringLiteral("құжат")) +
                   u' ' + number;
    // Tests whether an amount was given at all, not whether it has any text. RECEIPT with number
    // 15 and amount "1 200" ends in "жүкқұжат 15, 1 200"; without the amount the line stops after
    // 15.
    if (amount)
        text += QStringLiteral(", ") + *amount;
    return text;
}
QString GoodsTextsKk::startsSoon(int number, const QString& time, int minutes) const {
    // The part both outcomes share. It ends right after the time with no space, so each
    // continuation below begins with one.
    const QString start = QStringLiteral("Бастау уақыты: № ") + textsCount(number) + u' ' + time;
    // Zero and negative minutes mean the start is due or already past, and the text then says the
    // kitchen begins now. This keeps phrases like "-3 мин" off the screen; 1 is the smallest
    // number that is printed.
    if (minutes < 1)
        return start + QStringLiteral(" уақытына, асхана қазір бастайды");
    // Number 42, time "18:30" and 15 minutes end in "№ 42 18:30 уақытына, асхана 15 мин кейін
    // бастайды".
    return start + QStringLiteral(" уақытына, асхана ") + textsCount(minutes) +
           QStringLiteral(" мин кейін бастайды");
}
QString GoodsTextsKk::source(const QString& code) const {
    // Being static, the table is built once, on the first call, and shared by later ones. C++
    // makes that first construction safe between threads, and const keeps the table unchanged
    // afterwards.
    static const TextMap table{
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("APP"), QStringLiteral("Қосымша")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
    };
    // A code missing from the table becomes an empty string, so the raw code never reaches the
    // user. A new source needs a row above to get a name.
    return table.value(code).value_or(QString());
}
QString GoodsTextsKk::orderType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("PICKUP"), QStringLiteral("Өзі алып кету")},
        {QStringLiteral("DINE_IN"), QStringLiteral("Залда")},
    };
    // The same empty fallback as in source(): a code outside the three rows has no display name.
    return table.value(code).value_or(QString());
}
QString GoodsTextsKk::modifierKindName(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("VARIANT"), QStringLiteral("Таңдау нұсқасы")},
        {QStringLiteral("REPLACE"), QStringLiteral("Ауыстыру")},
        {QStringLiteral("EXCLUDE"), QStringLiteral("Алып тастау")},
    };
    // The fallback is a real word, "add", so a plain addition needs no row in the table. It also
    // means that a new code would silently be shown as an addition until it gets a row of its own.
    return table.value(code).value_or(QStringLiteral("Қосу"));
}
QString GoodsTextsKk::costLine(const QString& cost) const {
    // Begins with a small letter, so it reads as part of a longer line, while the column title
    // colCost() has the same words with a capital.
    return QStringLiteral("өзіндік құны ") + cost;
}

// Worded here, not quoted: for a language review.
QString GoodsTextsKk::groupReports() const {
    return QStringLiteral("Есептер");
}
QString GoodsTextsKk::groupSettings() const {
    return QStringLiteral("Анықтамалықтар");
}
QString GoodsTextsKk::secItems() const {
    return QStringLiteral("Номенклатура");
}
QString GoodsTextsKk::secSemis() const {
    return QStringLiteral("Жартылай фабрикаттар");
}
QString GoodsTextsKk::secRecipes() const {
    return QStringLiteral("Технологиялық карталар");
}
QString GoodsTextsKk::secBalances() const {
    return QStringLiteral("Қоймалардағы қалдықтар");
}
QString GoodsTextsKk::secMovement() const {
    return QStringLiteral("Тауар қозғалысы");
}
QString GoodsTextsKk::secUsage() const {
    return QStringLiteral("Қолданылу есебі");
}
QString GoodsTextsKk::secReasons() const {
    return QStringLiteral("Есептен шығару себептері");
}
QString GoodsTextsKk::allNomenclature() const {
    return QStringLiteral("Бүкіл номенклатура");
}
QString GoodsTextsKk::root() const {
    return QStringLiteral("Түбір");
}
QString GoodsTextsKk::toRoot() const {
    return QStringLiteral("Түбірге");
}
QString GoodsTextsKk::newFolder() const {
    return QStringLiteral("Жаңа папка");
}
QString GoodsTextsKk::newSubfolder() const {
    return QStringLiteral("Жаңа ішкі папка");
}
QString GoodsTextsKk::folderName() const {
    return QStringLiteral("Папка атауы");
}
QString GoodsTextsKk::folderActions() const {
    return QStringLiteral("Папкамен әрекеттер");
}
QString GoodsTextsKk::moveToFolder() const {
    return QStringLiteral("Папкаға жылжыту");
}
QString GoodsTextsKk::deleteFolder() const {
    return QStringLiteral("Папканы жою");
}
QString GoodsTextsKk::emptyFolder() const {
    return QStringLiteral("Папкада әзірге ештеңе жоқ");
}
QString GoodsTextsKk::moveContentsTo() const {
    return QStringLiteral("Бүкіл ішіндегісін мұнда жылжыту");
}
QString GoodsTextsKk::moveAndDelete() const {
    return QStringLiteral("Жылжытып, жою");
}
QString GoodsTextsKk::searchAll() const {
    return QStringLiteral("Бүкіл номенклатурадан іздеу");
}
QString GoodsTextsKk::searchShort() const {
    return QStringLiteral("Позицияны іздеу");
}
QString GoodsTextsKk::inAll() const {
    return QStringLiteral("Бүкіл номенклатурада");
}
QString GoodsTextsKk::inFolder() const {
    return QStringLiteral("Осы папкада");
}
QString GoodsTextsKk::filterNoPrice() const {
    return QStringLiteral("Бағасыз");
}
QString GoodsTextsKk::filterNegative() const {
    return QStringLiteral("Теріс қалдық");
}
QString GoodsTextsKk::semiShort() const {
    // The short form of what productSemi() spells out. semisHint() and usageIntro() write the same
    // letters inside their sentences and do not call this method, so a new abbreviation has to be
    // changed in all three.
    return QStringLiteral("ЖФ");
}
QString GoodsTextsKk::cards() const {
    return QStringLiteral("Карточкалар");
}
QString GoodsTextsKk::noItems() const {
    return QStringLiteral("Әзірге позициялар жоқ");
}
QString GoodsTextsKk::colName() const {
    return QStringLiteral("Атауы");
}
QString GoodsTextsKk::colArticle() const {
    return QStringLiteral("Артикул");
}
QString GoodsTextsKk::colUnit() const {
    return QStringLiteral("Бірлік");
}
QString GoodsTextsKk::itemsFile() const {
    return QStringLiteral("Тауарлар");
}
QString GoodsTextsKk::addAndChange() const {
    return QStringLiteral("Қосу немесе өзгерту");
}
QString GoodsTextsKk::noRecipe() const {
    return QStringLiteral("техкарта жоқ");
}
QString GoodsTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
QString GoodsTextsKk::colYield() const {
    return QStringLiteral("Техкарта бойынша шығымы");
}
QString GoodsTextsKk::colRecipeCost() const {
    return QStringLiteral("Шығымның өзіндік құны");
}
QString GoodsTextsKk::recipesSearch() const {
    return QStringLiteral("Техкартаны атауы бойынша іздеу");
}
QString GoodsTextsKk::noRecipes() const {
    return QStringLiteral("Әзірге техкарталар жоқ");
}
QString GoodsTextsKk::allWarehouses() const {
    return QStringLiteral("Барлық қоймалар");
}
QString GoodsTextsKk::onDate() const {
    return QStringLiteral("Күнге");
}
QString GoodsTextsKk::modeSummary() const {
    return QStringLiteral("Жиынтық");
}
QString GoodsTextsKk::modeByWarehouse() const {
    return QStringLiteral("Қоймалар бойынша");
}
QString GoodsTextsKk::negativeOnly() const {
    return QStringLiteral("Минуста");
}
QString GoodsTextsKk::sortQty() const {
    return QStringLiteral("Мөлшері бойынша");
}
QString GoodsTextsKk::sortValue() const {
    return QStringLiteral("Сомасы бойынша");
}
QString GoodsTextsKk::balancesFile() const {
    return QStringLiteral("Қалдықтар");
}
QString GoodsTextsKk::balancesPrintTitle() const {
    return QStringLiteral("Қоймадағы тауар қалдықтары");
}
QString GoodsTextsKk::signedBy() const {
    return QStringLiteral("Құрастырған");
}
QString GoodsTextsKk::checkedBy() const {
    return QStringLiteral("Тексерген");
}
QString GoodsTextsKk::signCaption() const {
    // Lists what goes into a signature line: position, signature, surname and initials. It is
    // written in small letters, unlike the captions signedBy() and checkedBy().
    return QStringLiteral("лауазымы, қолы, тегі мен аты-жөнінің бас әріптері");
}
QString GoodsTextsKk::unusedTitle() const {
    return QStringLiteral("Қолданылмайтын номенклатура позициялары");
}
QString GoodsTextsKk::usageFile() const {
    return QStringLiteral("Қолданылмайтындар");
}
QString GoodsTextsKk::openRecipe() const {
    return QStringLiteral("Техкартаны ашу");
}
QString GoodsTextsKk::filterActs() const {
    return QStringLiteral("Актілер");
}
QString GoodsTextsKk::filterNoRevenue() const {
    // Says "at the expense of the establishment", which is how orders without revenue are
    // presented to the user. noNoRevenue() uses the same phrase for the empty list, so the two
    // should be reworded together.
    return QStringLiteral("Мекеме есебінен");
}
QString GoodsTextsKk::noNoRevenue() const {
    return QStringLiteral("Әзірге мекеме есебінен тапсырыстар жоқ");
}
QString GoodsTextsKk::noProcessing() const {
    return QStringLiteral("Әзірге қайта өңдеу актілері жоқ");
}
QString GoodsTextsKk::expenseCategory() const {
    return QStringLiteral("Шығыс бабы");
}
QString GoodsTextsKk::toWarehouse() const {
    return QStringLiteral("Кіріс қоймасы");
}
QString GoodsTextsKk::sameWarehouse() const {
    return QStringLiteral("Сол қойма");
}
QString GoodsTextsKk::recostMovement() const {
    return QStringLiteral("Өзіндік құнды қайта есептеу");
}
QString GoodsTextsKk::inputs() const {
    // Means "written off", not "inputs": it names the side that leaves the stock, and
    // receivedTitle() is its counterpart for what is received.
    return QStringLiteral("Есептен шығарылды");
}
QString GoodsTextsKk::addInput() const {
    return QStringLiteral("Бастапқысын қосу");
}
QString GoodsTextsKk::addOutput() const {
    return QStringLiteral("Алынғанын қосу");
}
QString GoodsTextsKk::costShare() const {
    // The percent sign is already in the label, so the value beside it can be a bare number.
    // shareLine(), by contrast, puts the sign after the value.
    return QStringLiteral("Құн үлесі, %");
}
QString GoodsTextsKk::preordersTitle() const {
    return QStringLiteral("Алдын ала тапсырыстар");
}
QString GoodsTextsKk::noPreorders() const {
    return QStringLiteral("Алдын ала тапсырыстар жоқ");
}
QString GoodsTextsKk::tomorrow() const {
    return QStringLiteral("Ертең");
}
QString GoodsTextsKk::modifierKind() const {
    // Worded as "what the add-on does"; the answers come from modifierKindName().
    return QStringLiteral("Қоспа не істейді");
}
QString GoodsTextsKk::replaces() const {
    return QStringLiteral("Техкартада нені ауыстырады");
}
QString GoodsTextsKk::groupItems() const {
    return QStringLiteral("Номенклатура");
}
QString GoodsTextsKk::allKinds() const {
    // The same words as allTypes(), just as colKind() repeats colType(). A change meant for one
    // list's filter does not carry over to the other.
    return QStringLiteral("Барлық түрлер");
}
QString GoodsTextsKk::allCategories() const {
    // Matches allFolders() word for word, since that text also speaks of categories.
    return QStringLiteral("Барлық санаттар");
}
QString GoodsTextsKk::semisFile() const {
    return QStringLiteral("Жартылай фабрикаттар");
}
QString GoodsTextsKk::kindSemi() const {
    return QStringLiteral("Жартылай фабрикат");
}
QString GoodsTextsKk::recipeActive() const {
    // The same word as versionActive(), but not the one in statusActive(), which says "Белсенді".
    // Keep the difference in mind when looking for a label by what is seen on screen.
    return QStringLiteral("Қолданыста");
}
QString GoodsTextsKk::colKind() const {
    return QStringLiteral("Түрі");
}
