/*
 * Builds the Kazakh wording for importing files: picking a file, previewing its rows and columns,
 * reporting errors, and approving or posting the drafts that result. Fixed labels come back as
 * plain literals, while messages with numbers or names are joined around the arguments, with
 * numbers turned into text by textsCount. Codes become captions through lookup tables kept as
 * function-local statics, built on first use and then only read. The methods are const and
 * otherwise keep nothing between calls, so they may be called in any order.
 */
#include "i18n/control/control_texts_kk.h"

QString ControlTextsKk::importKind(const std::optional<QString>& kind) const {
    // A missing kind is a case of its own and gets the caption for iikoOffice exports; it must be
    // handled before *kind is read below, since dereferencing an empty optional is undefined.
    if (!kind)
        return QStringLiteral("iikoOffice экспорты");
    // An unknown code is shown as it stands instead of a blank: "MENU" gives "Мәзір және бағалар",
    // while a code absent from importKindTable comes back unchanged.
    return importKindTable().value(*kind).value_or(*kind);
}
// Expects a caption that is already translated, such as the result of importKind; a raw code would
// appear inside the quotes as it is.
QString ControlTextsKk::templateSaved(const QString& kindCaption) const {
    return u'«' + kindCaption + QStringLiteral("» үлгісі сақталды: оны толтырып, файлды таңдаңыз");
}
// Both parts are printed even when a count is zero. The text starts in lower case and has no final
// full stop, unlike loadedCounts.
QString ControlTextsKk::batchCounts(int created, int updated) const {
    return QStringLiteral("жасалды: ") + textsCount(created) + QStringLiteral(", жаңартылды: ") +
           textsCount(updated);
}
QString ControlTextsKk::batchErrors(int n) const {
    return QStringLiteral("Қате: ") + textsCount(n);
}
QString ControlTextsKk::sheet(const QString& name) const {
    return u'«' + name + QStringLiteral("» парағы");
}
// The number stands after a colon, so no word has to agree with it; many count messages here are
// built the same way.
QString ControlTextsKk::sheetsCount(int n) const {
    return QStringLiteral("парақ саны: ") + textsCount(n);
}
// The number is joined to "-жолда" to form an ordinal, so 3 reads "in the 3rd row". Nothing is
// added to n, so the caller passes the row number the user should see.
QString ControlTextsKk::headerRow(int n) const {
    return QStringLiteral("тақырыптар ") + textsCount(n) + QStringLiteral("-жолда");
}
QString ControlTextsKk::fileNotRead(const QString& name) const {
    return u'«' + name + QStringLiteral("» файлы оқылмады");
}
QString ControlTextsKk::sheetNoTable(const QString& name) const {
    return u'«' + name + QStringLiteral("» парағында кесте табылмады");
}
QString ControlTextsKk::notRecognisedCount(int n) const {
    return QStringLiteral("танылмағаны: ") + textsCount(n);
}
// Names are joined in list order. An empty list would leave the heading with nothing after the
// colon, so this makes sense only when at least one column is missing.
QString ControlTextsKk::missingColumns(const QStringList& names) const {
    return QStringLiteral("Бағандар табылмады: ") + names.join(QStringLiteral(", "));
}
QString ControlTextsKk::includeUnsold(int n) const {
    return QStringLiteral("Сатылымы жоқ позицияларды жүктеу: ") + textsCount(n);
}
QString ControlTextsKk::modifiersOffer(int n) const {
    return QStringLiteral("Файлдағы iiko модификаторлары: ") + textsCount(n) +
           QStringLiteral(". Оларды тағамдарға емес, қоспаларға ауыстыру керек пе?");
}
// The suffix is used twice, inside the quoted pair and at the start of the question. X is fixed
// text standing for a dish name, and the space after it is already in the literal, so the suffix
// is passed without a leading space. With suffix "N" the pair reads «X» және «X N», followed by
// the number of pairs.
QString ControlTextsKk::copySuffixOffer(int pairs, const QString& suffix) const {
    return QStringLiteral("«X» және «X ") + suffix + QStringLiteral("» жұбы табылды: ") + textsCount(pairs) +
           QStringLiteral(". ") + suffix + QStringLiteral(" агрегаторлар бағасы деп есептеу керек пе?");
}
// The three counts share one type, so swapped arguments still compile; the order is create,
// update, errors. Section "Мәзір" with 2, 5 and 1 gives "Мәзір: жасау 2, жаңарту 5, қате 1".
QString ControlTextsKk::sectionCounts(const QString& section, int create, int update, int errors) const {
    return section + QStringLiteral(": жасау ") + textsCount(create) + QStringLiteral(", жаңарту ") +
           textsCount(update) + QStringLiteral(", қате ") + textsCount(errors);
}
QString ControlTextsKk::errorsInRows(int n) const {
    return QStringLiteral("Жолдардағы қателер: ") + textsCount(n);
}
// Tells the reader that the remainder is in the row list below, so it fits only where that list
// follows; andMore is the form without that promise.
QString ControlTextsKk::andMoreBelow(int n) const {
    return QStringLiteral("Тағы ") + textsCount(n) + QStringLiteral(": олар төмендегі жолдар тізімінде");
}
// Names one row by its number, with a hyphen: "12-жол" is the 12th row. For an amount of rows use
// rows, which gives "12 жол".
QString ControlTextsKk::row(int n) const {
    return textsCount(n) + QStringLiteral("-жол");
}
// Begins with a comma and a space because it is meant to be appended to other text; on its own it
// would start with the comma.
QString ControlTextsKk::lineOf(int n) const {
    return QStringLiteral(", ") + textsCount(n) + QStringLiteral("-жол");
}
// Kazakh keeps the noun singular after a numeral, so one form serves every n. loadRows and
// moreRows build on this text and change with it.
QString ControlTextsKk::rows(int n) const {
    return textsCount(n) + QStringLiteral(" жол");
}
QString ControlTextsKk::chefChecks(int n) const {
    return QStringLiteral("Бас аспаз тексерсін: ") + textsCount(n);
}
QString ControlTextsKk::andMore(int n) const {
    return QStringLiteral("Тағы ") + textsCount(n);
}
QString ControlTextsKk::loadRows(int n) const {
    return QStringLiteral("Жүктеу: ") + rows(n);
}
QString ControlTextsKk::moreRows(int n) const {
    return QStringLiteral("Тағы ") + rows(n) + QStringLiteral(": олар да осылай жүктеледі");
}
// Ends with a full stop, as notLoadedErrors and chefDiffs do, so the three can follow one another
// as sentences. None adds a trailing space, so the separator is up to the caller.
QString ControlTextsKk::loadedCounts(int created, int updated, int unchanged) const {
    return QStringLiteral("Жасалды: ") + textsCount(created) + QStringLiteral(", жаңартылды: ") +
           textsCount(updated) + QStringLiteral(", өзгеріссіз: ") + textsCount(unchanged) + u'.';
}
QString ControlTextsKk::notLoadedErrors(int n) const {
    return QStringLiteral("Қатесі бар жолдар жүктелмеді: ") + textsCount(n) + u'.';
}
QString ControlTextsKk::chefDiffs(int n) const {
    return QStringLiteral("«Бас аспаз тексерсін» тізіміндегі айырмашылықтар: ") + textsCount(n) + u'.';
}
// Number "15", warehouse "Негізгі" and 8 lines give "№ 15, Негізгі: 8 жол". The punctuation is
// fixed, so an empty warehouse name would still leave the comma and the colon.
QString ControlTextsKk::openingDoc(const QString& number, const QString& warehouse, int lines) const {
    return QStringLiteral("№ ") + number + QStringLiteral(", ") + warehouse + QStringLiteral(": ") +
           textsCount(lines) + QStringLiteral(" жол");
}
QString ControlTextsKk::approveReport(int approved, int failed) const {
    return QStringLiteral("Бекітілді: ") + textsCount(approved) + QStringLiteral(", өтпеді: ") +
           textsCount(failed);
}
QString ControlTextsKk::rowAction(const QString& code) const {
    // Keys are program codes and must stay untranslated; only the second string of each pair is
    // shown to the user.
    static const TextMap actions{
        {QStringLiteral("CREATE"), QStringLiteral("Жасау")},
        {QStringLiteral("UPDATE"), QStringLiteral("Жаңарту")},
        {QStringLiteral("UNCHANGED"), QStringLiteral("Өзгеріссіз")},
        {QStringLiteral("SKIP"), QStringLiteral("Өткізіп жіберу")},
        {QStringLiteral("ERROR"), QStringLiteral("Қате")},
    };
    // A code without a caption is returned unchanged, the same fallback as in importKind.
    return actions.value(code).value_or(code);
}

// Keys here and in importKindAboutTable are the same nine codes; a new kind needs an entry in both
// to have a caption as well as a description.
const TextMap& ControlTextsKk::importKindTable() const {
    // Must stay static: the method returns a reference, which would dangle if the map were an
    // ordinary local. The language guarantees that it is initialised once, even when first calls
    // come from several threads.
    static const TextMap table{
        {QStringLiteral("INVENTORY_ITEMS"), QStringLiteral("Қойма позициялары")},
        {QStringLiteral("SUPPLIERS"), QStringLiteral("Жеткізушілер")},
        {QStringLiteral("MENU"), QStringLiteral("Мәзір және бағалар")},
        {QStringLiteral("MODIFIERS"), QStringLiteral("Қоспалар")},
        {QStringLiteral("RECIPES"), QStringLiteral("Техкарталар")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Бастапқы қалдықтар")},
        {QStringLiteral("AGGREGATOR_PRICES"), QStringLiteral("Агрегатор бағалары")},
        {QStringLiteral("MANAGEMENT_CATEGORIES"), QStringLiteral("Шығыс баптары")},
        {QStringLiteral("EMPLOYEES"), QStringLiteral("Қызметкерлер")},
    };
    return table;
}
// Describes what a file of each kind should contain. Long texts are split into adjacent literals
// that the compiler joins without adding anything, so the space at the end of a piece is needed to
// keep words apart. Report names in Russian quotes stay untranslated, so that the user can find
// them in the source program.
const TextMap& ControlTextsKk::importKindAboutTable() const {
    static const TextMap table{
        {QStringLiteral("INVENTORY_ITEMS"),
         QStringLiteral("Коды, атауы, түрі (шикізат, жартылай фабрикат, қаптама, шығын материалы), өлшем "
                        "бірлігі және орамы")},
        {QStringLiteral("SUPPLIERS"),
         QStringLiteral("Атауы, телефоны, БСН немесе ЖСН және ол әкелетін позициялар")},
        {QStringLiteral("MENU"), QStringLiteral("Санаттар, позициялар, өлшемдер және арналар бойынша "
                                                "бағалар: касса, сайт, қосымша, агрегаторлар")},
        {QStringLiteral("MODIFIERS"),
         QStringLiteral("Қоспа топтары, бағасы бар қоспалар және олар қосылатын позициялар")},
        {QStringLiteral("RECIPES"),
         QStringLiteral(
             "Тағам немесе жартылай фабрикат, брутто мен нетто жолдары, шығымы. Жоба ретінде жүктеледі")},
        {QStringLiteral("OPENING_BALANCE"),
         QStringLiteral("Позиция немесе коды, саны, өлшем бірлігі, бірлік бағасы немесе сомасы, қойма. "
                        "iikoOffice «Остатки на складах» есебі де жарайды")},
        {QStringLiteral("AGGREGATOR_PRICES"),
         QStringLiteral("Бір агрегатордағы тағам бағалары: позиция немесе коды, өлшемі және бағасы. iiko "
                        "«внешнее меню» шығарылымы да жарайды")},
        {QStringLiteral("MANAGEMENT_CATEGORIES"),
         QStringLiteral("Баптың атауы және оның тобы: жалдау, персонал, маркетинг")},
        {QStringLiteral("EMPLOYEES"), QStringLiteral("Аты, телефоны, лауазымы, филиалы және рөлі")},
    };
    return table;
}
// Different codes may share a caption: XLSX and EXCEL_XML both read "Excel", XML and JSON both
// read as a file of another program. A caption therefore cannot be turned back into its code.
const TextMap& ControlTextsKk::importFormatTable() const {
    static const TextMap table{
        {QStringLiteral("XLSX"), QStringLiteral("Excel")},
        {QStringLiteral("EXCEL_XML"), QStringLiteral("Excel")},
        {QStringLiteral("XLS"), QStringLiteral("ескі Excel")},
        {QStringLiteral("ODS"), QStringLiteral("LibreOffice")},
        {QStringLiteral("DOCX"), QStringLiteral("Word")},
        {QStringLiteral("XML"), QStringLiteral("басқа бағдарламаның файлы")},
        {QStringLiteral("JSON"), QStringLiteral("басқа бағдарламаның файлы")},
        {QStringLiteral("HTML"), QStringLiteral("кестесі бар бет")},
    };
    return table;
}

// The text promises that loading the same file again makes no duplicates, and it gives a loading
// order from stock items through to zones. If the import behaviour changes, this wording has to
// change too, along with errorRowsNote, which repeats the promise.
QString ControlTextsKk::importIntro() const {
    return QStringLiteral(
        "Желі деректері Excel кестелерінен, соның ішінде ескі Excel, LibreOffice және CSV кестелерінен, "
        "сондай-ақ басқа бағдарламалардың файлдарынан жүктеледі: файл, алдын ала қарау, жолдар бойынша "
        "қателер, жүктеу. Сол файлды қайта жүктеу қайталанатын жазба жасамайды. Реті: қойма позициялары, "
        "жеткізушілер, мәзір, техкарталар, бастапқы қалдықтар, баптар, қызметкерлер, аймақтар.");
}
QString ControlTextsKk::migrateTitle() const {
    return QStringLiteral("Басқа жүйеден көшу");
}
// Names the systems whose exports are recognised automatically; for others the user is told to
// assign column meanings in the preview.
QString ControlTextsKk::migrateText() const {
    return QStringLiteral(
        "iikoOffice, Poster және r_keeper экспорттары өздігінен танылады: топтары мен өлшем бірліктері бар "
        "шикізат пен жартылай фабрикаттар, бағалары бар мәзір, техкарталар, соның ішінде бірнеше жолға "
        "жазылғандары. iikoOffice-тен сондай-ақ қызметкерлер, жеткізушілер және агрегаторларға арналған "
        "тағам көшірмелері алынады. Егер файл басқа жүйеден болса, алдын ала қарауда әр бағанның нені "
        "білдіретінін көрсетіңіз.");
}
QString ControlTextsKk::pickExport() const {
    return QStringLiteral("Экспортты таңдау");
}
QString ControlTextsKk::pickFile() const {
    return QStringLiteral("Файлды таңдау");
}
QString ControlTextsKk::uploads() const {
    return QStringLiteral("Жүктеулер");
}
QString ControlTextsKk::noUploads() const {
    return QStringLiteral("Әлі файл жүктелмеген");
}
QString ControlTextsKk::zones() const {
    return QStringLiteral("Жеткізу аймақтары");
}
// Sends KML and GeoJSON files to the zone editor, the one that openZones names.
QString ControlTextsKk::zonesAbout() const {
    return QStringLiteral(
        "Google немесе Яндекс картасынан алынған KML не GeoJSON файлы аймақтар редакторында жүктеледі");
}
QString ControlTextsKk::openZones() const {
    return QStringLiteral("Аймақтар редакторын ашу");
}
QString ControlTextsKk::previewTitle() const {
    return QStringLiteral("Жүктеуді алдын ала қарау");
}
QString ControlTextsKk::pickAnother() const {
    return QStringLiteral("Басқа файлды таңдау");
}
QString ControlTextsKk::oneSheet() const {
    return QStringLiteral("Бір парақ жүктеледі. Егер кесте басқа парақта болса, соны таңдаңыз");
}
QString ControlTextsKk::workbookSheet() const {
    return QStringLiteral("Кітап парағы");
}
QString ControlTextsKk::importAggregator() const {
    return QStringLiteral("Файлда кімнің бағалары");
}
// Explains why the choice comes first: the changes can be shown only once the aggregator is known.
QString ControlTextsKk::importAggregatorChoose() const {
    return QStringLiteral("Бағалары файлда тұрған агрегаторды таңдаңыз: сонда не өзгеретіні көрінеді");
}
QString ControlTextsKk::fileColumns() const {
    return QStringLiteral("Файл бағандары");
}
QString ControlTextsKk::allRecognised() const {
    return QStringLiteral("барлығы танылды");
}
QString ControlTextsKk::notRecognised() const {
    return QStringLiteral("танылмады");
}
QString ControlTextsKk::skipColumn() const {
    return QStringLiteral("Алмау");
}
// "Оларды" has no noun of its own, so this sentence must follow one that names the columns, such
// as missingColumns.
QString ControlTextsKk::pickThemBelow() const {
    return QStringLiteral("Оларды төменде файл бағандарының арасынан таңдаңыз");
}
QString ControlTextsKk::howToLoad() const {
    return QStringLiteral("Қалай жүктеу керек");
}
QString ControlTextsKk::createMissing() const {
    return QStringLiteral("Жоқ қойма позицияларын жасау");
}
QString ControlTextsKk::createMissingNote() const {
    return QStringLiteral(
        "Түрі мен өлшем бірлігі атауы мен техкарта жолынан алынады, олар жолдар тізімінде көрінеді");
}
// Spells out the effect of leaving the includeUnsold option off: old dishes with zero sales stay
// out of the menu.
QString ControlTextsKk::includeUnsoldNote() const {
    return QStringLiteral("Белгісіз сатылымы нөл ескі тағамдар мәзірге кірмейді");
}
QString ControlTextsKk::recipesScope() const {
    return QStringLiteral("Техкарталар қайда қолданылады");
}
QString ControlTextsKk::importAggregatorScope() const {
    return QStringLiteral("Бағалар қайда қолданылады");
}
QString ControlTextsKk::importAggregatorNote() const {
    return QStringLiteral("Файлдағы баға желі тағамының осы агрегатордағы бағасы болады. Тағамдар мен басқа "
                          "бағалар өзгермейді");
}
QString ControlTextsKk::openingWarehouse() const {
    return QStringLiteral("Файл қоймасы");
}
QString ControlTextsKk::openingWarehouseByFile() const {
    return QStringLiteral("Файл бойынша");
}
// Only a condition, not a full sentence: the chosen warehouse applies when the file names none
// itself. The quoted «Склад» forms stay in Russian because they refer to text inside the file.
QString ControlTextsKk::openingWarehouseNote() const {
    return QStringLiteral("Егер файлда «Склад» бағаны және «Склад: атауы» жолдары болмаса");
}
// Says what accepting modifiersOffer leads to: a group of priced modifiers, linked to items by
// «Схема модификаторов», with the rest left for the user to link in the menu.
QString ControlTextsKk::modifiersOfferNote() const {
    return QStringLiteral("Бағалары бар қоспалар тобы болады. Позицияларға «Схема модификаторов» бойынша "
                          "байланады, қалғандарын мәзірде байланыстырыңыз");
}
// Companion to copySuffixOffer. The N is fixed text here, as the method takes no suffix, while the
// offer prints the one passed to it.
QString ControlTextsKk::copySuffixNote() const {
    return QStringLiteral("«X N» позициясы бөлек позиция болмайды: оның бағасы «X» позициясының агрегаторлар "
                          "бағасы болады. Белгі желі ережелерінде сақталады");
}
QString ControlTextsKk::noteCreate() const {
    return QStringLiteral("жаңа жазбалар");
}
QString ControlTextsKk::noteUpdate() const {
    return QStringLiteral("өзгереді");
}
QString ControlTextsKk::countUnchanged() const {
    return QStringLiteral("Өзгеріссіз");
}
QString ControlTextsKk::noteUnchanged() const {
    return QStringLiteral("сол күйінде қалады");
}
QString ControlTextsKk::noteSkip() const {
    return QStringLiteral("себебі жолда көрсетілген");
}
QString ControlTextsKk::countErrors() const {
    return QStringLiteral("Қателер");
}
QString ControlTextsKk::noteErrors() const {
    return QStringLiteral("жүктелмейді");
}
QString ControlTextsKk::fileRows() const {
    return QStringLiteral("Файл жолдары");
}
QString ControlTextsKk::columnAction() const {
    return QStringLiteral("Әрекет");
}
QString ControlTextsKk::columnWhat() const {
    return QStringLiteral("Не болады");
}
// The quoted list name also appears in chefChecks and chefDiffs, so renaming the list means
// editing all three.
QString ControlTextsKk::chefChecksNote() const {
    return QStringLiteral("Техкарталар файлдағыдай жүктеледі, ал бұл орындар «Мәзір» бөліміндегі «Бас аспаз "
                          "тексерсін» тізіміне түседі");
}
QString ControlTextsKk::manual() const {
    return QStringLiteral("Аймақтар мен акцияларға қолмен көшіру");
}
QString ControlTextsKk::manualNote() const {
    return QStringLiteral(
        "Жеткізу жеткізу аймақтарында, сыйлықтар акцияларда беріледі: олар мәзірге кірмейді");
}
QString ControlTextsKk::aggregatorCopies() const {
    return QStringLiteral("Агрегаторларға арналған көшірмелер");
}
QString ControlTextsKk::aggregatorCopiesNote() const {
    return QStringLiteral("Бөлек позиция болмайды: олардың бағасы сол позицияның агрегаторлар бағасы болады");
}
QString ControlTextsKk::nothingToLoad() const {
    return QStringLiteral("Жүктейтін ештеңе жоқ");
}
QString ControlTextsKk::errorRowsNote() const {
    return QStringLiteral("Қатесі бар жолдар жүктелмейді: оларды файлда түзетіп, файлды қайта жүктеңіз, "
                          "қайталанатын жазба болмайды");
}
QString ControlTextsKk::fileLoaded() const {
    return QStringLiteral("Файл жүктелді");
}
// Agrees with the RECIPES description in importKindAboutTable, which also says that recipes load
// as drafts; approval is a separate step.
QString ControlTextsKk::recipesAsDrafts() const {
    return QStringLiteral(
        "Техкарталар жоба ретінде жүктелді: оларды «Мәзір» бөлімінің «Техкарталар» қойындысында бекітіңіз.");
}
QString ControlTextsKk::openingDrafts() const {
    return QStringLiteral("Бастапқы қалдықтардың жобалары");
}
// Warns that loading alone makes no stock movements: they appear when the documents are posted,
// which is done once, before the warehouse's first movements.
QString ControlTextsKk::openingDraftsNote() const {
    return QStringLiteral("Қозғалыстар әлі жоқ. Құжаттарды тексеріп, өткізіңіз: бастапқы қалдық қойманың "
                          "алғашқы қозғалыстарына дейін бір рет өткізіледі");
}
QString ControlTextsKk::approveLoaded() const {
    return QStringLiteral("Жүктелгендерді бекіту");
}
QString ControlTextsKk::approveAllDrafts() const {
    return QStringLiteral("Барлық жобаларды бекіту");
}
QString ControlTextsKk::approveSelected() const {
    return QStringLiteral("Таңдалғандарды бекіту");
}
QString ControlTextsKk::approveTitle() const {
    return QStringLiteral("Техкарталарды бекіту");
}
// States an order the approval itself has to follow: semi-finished items first, then dishes. It
// also says that one reason covers the whole batch.
QString ControlTextsKk::approveNote() const {
    return QStringLiteral(
        "Барлығына бір себеп. Алдымен жартылай фабрикаттар, содан кейін тағамдар бекітіледі");
}
QString ControlTextsKk::templateButton() const {
    return QStringLiteral("Үлгі");
}
// Same word as the CREATE caption in rowAction; summaryUpdate, summarySkip and countUnchanged
// likewise repeat UPDATE, SKIP and UNCHANGED. The strings are separate, so keep each pair in step
// when rewording.
QString ControlTextsKk::summaryCreate() const {
    return QStringLiteral("Жасау");
}
QString ControlTextsKk::summaryUpdate() const {
    return QStringLiteral("Жаңарту");
}
QString ControlTextsKk::summarySkip() const {
    return QStringLiteral("Өткізіп жіберу");
}
QString ControlTextsKk::newItemLabel() const {
    return QStringLiteral("Жаңа позиция");
}
QString ControlTextsKk::colRow() const {
    return QStringLiteral("Жол");
}
QString ControlTextsKk::colName() const {
    return QStringLiteral("Атауы");
}
// Lower case, as a mark set beside other text; newItemLabel is the capitalised form that names the
// item as well.
QString ControlTextsKk::newMark() const {
    return QStringLiteral("жаңа");
}
QString ControlTextsKk::postButton() const {
    return QStringLiteral("Өткізу");
}
QString ControlTextsKk::postedMark() const {
    return QStringLiteral("Өткізілді");
}
