/*
 * Builds the Russian wording for importing spreadsheets and exports, from choosing a file through
 * preview and errors to loading and approving drafts. Fixed phrases come back as they are, while
 * the others join names and counts into a sentence, with counts passed through textsCount. Codes
 * for import kinds, file formats and row actions are looked up in static tables, and all but the
 * kind description fall back to the code itself. No method here changes state, so they can be
 * called in any order.
 */
#include "i18n/control/control_texts.h"

#include "format/display_forms.h"

// An absent kind is a case of its own and reads as an iikoOffice export, not as an error. A known
// code gives its caption, so MENU becomes «Меню и цены»; a code without a table row is returned
// unchanged, so a new kind still shows something.
QString ControlTexts::importKind(const std::optional<QString>& kind) const {
    if (!kind)
        return QStringLiteral("Выгрузка iikoOffice");
    return importKindTable().value(*kind).value_or(*kind);
}
// Unlike importKind, an unknown code gives an empty string here, because a raw code would make no
// sense as a description. The caller can get no text and has to cope with that.
QString ControlTexts::importKindAbout(const QString& kind) const {
    return importKindAboutTable().value(kind).value_or(QString());
}
// Expects the finished caption, such as the result of importKind, because the argument is put
// between the quotes without a lookup. Passing MENU would print «MENU».
QString ControlTexts::templateSaved(const QString& kindCaption) const {
    return QStringLiteral("Шаблон «") + kindCaption +
           QStringLiteral("» сохранён: заполните его и выберите файл");
}
// Starts in lower case and has no full stop, so it reads as part of a longer line. loadedCounts is
// the full-sentence counterpart and also reports unchanged records.
QString ControlTexts::batchCounts(int created, int updated) const {
    return QStringLiteral("создано ") + textsCount(created) + QStringLiteral(", обновлено ") +
           textsCount(updated);
}
QString ControlTexts::batchErrors(int n) const {
    return QStringLiteral("Ошибок ") + textsCount(n);
}
// Two codes can give the same words: XLSX and EXCEL_XML both read «Excel». CSV has no row in the
// table, so it comes back as CSV through the fallback.
QString ControlTexts::importFormat(const QString& format) const {
    return importFormatTable().value(format).value_or(format);
}
QString ControlTexts::sheet(const QString& name) const {
    return QStringLiteral("лист «") + name + u'»';
}
// The count stands after a colon, so the noun keeps one form for 1, 2 or 5 and plural is not
// needed. Several other counters here use the same pattern.
QString ControlTexts::sheetsCount(int n) const {
    return QStringLiteral("листов: ") + textsCount(n);
}
// The number is printed as given, with no shift from zero-based to one-based. Pass the row number
// as the user counts it in the sheet.
QString ControlTexts::headerRow(int n) const {
    return QStringLiteral("заголовки в строке ") + textsCount(n);
}
QString ControlTexts::fileNotRead(const QString& name) const {
    return QStringLiteral("Файл «") + name + QStringLiteral("» не прочитан");
}
QString ControlTexts::sheetNoTable(const QString& name) const {
    return QStringLiteral("На листе «") + name + QStringLiteral("» таблица не найдена");
}
QString ControlTexts::notRecognisedCount(int n) const {
    return QStringLiteral("не распознано: ") + textsCount(n);
}
// Names are joined with a comma and a space: «Код» and «Цена» give «Не найдены колонки: Код,
// Цена». An empty list would leave the heading with nothing after the colon, so call it only when
// something is missing.
QString ControlTexts::missingColumns(const QStringList& names) const {
    return QStringLiteral("Не найдены колонки: ") + names.join(QStringLiteral(", "));
}
QString ControlTexts::includeUnsold(int n) const {
    return QStringLiteral("Загрузить позиции без продаж: ") + textsCount(n);
}
QString ControlTexts::modifiersOffer(int n) const {
    return QStringLiteral("Модификаторов iiko в файле: ") + textsCount(n) +
           QStringLiteral(". Перенести их в добавки, а не в блюда?");
}
// The suffix goes in twice, first in the sample pair and then in the question, while X is a
// literal letter. With 3 pairs and the suffix N the text is «Найдено 3 пары «X» и «X N»: считать N
// ценой для агрегаторов?». The three noun forms are passed in the order for 1, for 2 to 4, and for
// 5 or more.
QString ControlTexts::copySuffixOffer(int pairs, const QString& suffix) const {
    return QStringLiteral("Найдено ") + textsCount(pairs) + u' ' +
           plural(pairs, QStringLiteral("пара"), QStringLiteral("пары"), QStringLiteral("пар")) +
           QStringLiteral(" «X» и «X ") + suffix + QStringLiteral("»: считать ") + suffix +
           QStringLiteral(" ценой для агрегаторов?");
}
QString ControlTexts::sectionCounts(const QString& section, int create, int update, int errors) const {
    return section + QStringLiteral(": создать ") + textsCount(create) + QStringLiteral(", обновить ") +
           textsCount(update) + QStringLiteral(", ошибок ") + textsCount(errors);
}
QString ControlTexts::errorsInRows(int n) const {
    return QStringLiteral("Ошибки в строках: ") + textsCount(n);
}
QString ControlTexts::andMoreBelow(int n) const {
    return QStringLiteral("И ещё ") + textsCount(n) + QStringLiteral(": они в списке строк ниже");
}
QString ControlTexts::row(int n) const {
    return QStringLiteral("Строка ") + textsCount(n);
}
// The leading comma and space are part of the result, since this is a tail to append to other
// text: after «Меню» it gives «Меню, строка 5». Use row when the label stands alone.
QString ControlTexts::lineOf(int n) const {
    return QStringLiteral(", строка ") + textsCount(n);
}
// Here the noun follows the number and must agree with it: 1 строка, 3 строки, 5 строк. loadRows
// and moreRows build on this result, so a change to the forms shows in both.
QString ControlTexts::rows(int n) const {
    return textsCount(n) + u' ' +
           plural(n, QStringLiteral("строка"), QStringLiteral("строки"), QStringLiteral("строк"));
}
QString ControlTexts::chefChecks(int n) const {
    return QStringLiteral("Проверить шефу: ") + textsCount(n);
}
QString ControlTexts::andMore(int n) const {
    return QStringLiteral("И ещё ") + textsCount(n);
}
QString ControlTexts::loadRows(int n) const {
    return QStringLiteral("Загрузить: ") + rows(n);
}
QString ControlTexts::moreRows(int n) const {
    return QStringLiteral("И ещё ") + rows(n) + QStringLiteral(": они загрузятся так же");
}
// Ends with a full stop, as notLoadedErrors and chefDiffs do, so the three can follow one another
// as sentences with only a space between them.
QString ControlTexts::loadedCounts(int created, int updated, int unchanged) const {
    return QStringLiteral("Создано ") + textsCount(created) + QStringLiteral(", обновлено ") +
           textsCount(updated) + QStringLiteral(", без изменений ") + textsCount(unchanged) + u'.';
}
QString ControlTexts::notLoadedErrors(int n) const {
    return QStringLiteral("Не загружено строк с ошибками: ") + textsCount(n) + u'.';
}
QString ControlTexts::chefDiffs(int n) const {
    return QStringLiteral("В списке «Проверить шефу» расхождений: ") + textsCount(n) + u'.';
}
// Number 12, warehouse «Кухня» and 3 lines give «№ 12, Кухня: строк 3». An empty number or
// warehouse is not skipped, so its separators would remain.
QString ControlTexts::openingDoc(const QString& number, const QString& warehouse, int lines) const {
    return QStringLiteral("№ ") + number + QStringLiteral(", ") + warehouse + QStringLiteral(": строк ") +
           textsCount(lines);
}
QString ControlTexts::approveReport(int approved, int failed) const {
    return QStringLiteral("Утверждено ") + textsCount(approved) + QStringLiteral(", не прошло ") +
           textsCount(failed);
}
// The reason is appended as received, with no lookup or translation, so it must already be
// readable text.
QString ControlTexts::approveFailed(const QString& name, const QString& reason) const {
    return u'«' + name + QStringLiteral("»: ") + reason;
}
// An unknown action code is returned as it is, so a row never loses its label. The words for
// CREATE, UPDATE and SKIP repeat summaryCreate, summaryUpdate and summarySkip, and UNCHANGED
// repeats countUnchanged; edit them together to keep rows and totals consistent.
QString ControlTexts::rowAction(const QString& code) const {
    static const TextMap actions{
        {QStringLiteral("CREATE"), QStringLiteral("Создать")},
        {QStringLiteral("UPDATE"), QStringLiteral("Обновить")},
        {QStringLiteral("UNCHANGED"), QStringLiteral("Без изменений")},
        {QStringLiteral("SKIP"), QStringLiteral("Пропустить")},
        {QStringLiteral("ERROR"), QStringLiteral("Ошибка")},
    };
    return actions.value(code).value_or(code);
}

// The map is built on the first call and then shared, which makes returning a reference sound. Its
// keys match those of importKindAboutTable; a kind added only there would show its raw code as the
// caption.
const TextMap& ControlTexts::importKindTable() const {
    static const TextMap table{
        {QStringLiteral("INVENTORY_ITEMS"), QStringLiteral("Позиции склада")},
        {QStringLiteral("SUPPLIERS"), QStringLiteral("Поставщики")},
        {QStringLiteral("MENU"), QStringLiteral("Меню и цены")},
        {QStringLiteral("MODIFIERS"), QStringLiteral("Добавки")},
        {QStringLiteral("RECIPES"), QStringLiteral("Техкарты")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Остатки на начало")},
        {QStringLiteral("AGGREGATOR_PRICES"), QStringLiteral("Цены агрегатора")},
        {QStringLiteral("MANAGEMENT_CATEGORIES"), QStringLiteral("Статьи расходов")},
        {QStringLiteral("EMPLOYEES"), QStringLiteral("Сотрудники")},
    };
    return table;
}
// A kind missing here but present in importKindTable gets a caption and an empty description, so
// add new kinds to both.
const TextMap& ControlTexts::importKindAboutTable() const {
    // Long texts are split into adjacent literals that the compiler joins with nothing between
    // them. The space before a closing quote is therefore needed: without it «Подойдёт» and
    // «отчёт» would run together.
    static const TextMap table{
        {QStringLiteral("INVENTORY_ITEMS"),
         QStringLiteral(
             "Код, название, вид (сырьё, полуфабрикат, упаковка, расходные материалы), единица и фасовка")},
        {QStringLiteral("SUPPLIERS"),
         QStringLiteral("Название, телефон, БИН или ИИН и позиции, которые он возит")},
        {QStringLiteral("MENU"),
         QStringLiteral(
             "Категории, позиции, размеры и цены по каналам: касса, сайт, приложение, агрегаторы")},
        {QStringLiteral("MODIFIERS"),
         QStringLiteral("Группы добавок, добавки с ценой и позиции, к которым они идут")},
        {QStringLiteral("RECIPES"),
         QStringLiteral("Блюдо или полуфабрикат, строки с брутто и нетто, выход. Загружаются черновиком")},
        {QStringLiteral("OPENING_BALANCE"),
         QStringLiteral("Позиция или код, количество, единица, цена за единицу или сумма, склад. Подойдёт "
                        "отчёт iikoOffice «Остатки на складах»")},
        {QStringLiteral("AGGREGATOR_PRICES"),
         QStringLiteral("Цены блюд у одного агрегатора: позиция или код, размер и цена. Подойдёт выгрузка "
                        "«внешнего меню» iiko")},
        {QStringLiteral("MANAGEMENT_CATEGORIES"),
         QStringLiteral("Название статьи и её группа: аренда, персонал, маркетинг")},
        {QStringLiteral("EMPLOYEES"), QStringLiteral("Имя, телефон, должность, филиал и роль")},
    };
    return table;
}
// Several codes share a caption, XML and JSON among them, so a caption cannot be turned back into
// a code. Keep the code itself for any logic and use this only for display.
const TextMap& ControlTexts::importFormatTable() const {
    static const TextMap table{
        {QStringLiteral("XLSX"), QStringLiteral("Excel")},
        {QStringLiteral("EXCEL_XML"), QStringLiteral("Excel")},
        {QStringLiteral("XLS"), QStringLiteral("старый Excel")},
        {QStringLiteral("ODS"), QStringLiteral("LibreOffice")},
        {QStringLiteral("DOCX"), QStringLiteral("Word")},
        {QStringLiteral("XML"), QStringLiteral("файл другой программы")},
        {QStringLiteral("JSON"), QStringLiteral("файл другой программы")},
        {QStringLiteral("HTML"), QStringLiteral("страница с таблицей")},
    };
    return table;
}

// The loading order is advice to the reader; nothing in this method enforces it. The promise that
// repeating a load makes no duplicates is also given in errorRowsNote, so both texts must change
// if that behaviour does.
QString ControlTexts::importIntro() const {
    return QStringLiteral("Данные сети загружаются из таблиц Excel, в том числе старого, LibreOffice и CSV, "
                          "а также из файлов других программ: файл, предпросмотр, ошибки по строкам, "
                          "загрузка. Повторная загрузка того же файла не создаёт дублей. Порядок: позиции "
                          "склада, поставщики, меню, техкарты, остатки на начало, статьи, сотрудники, зоны.");
}
QString ControlTexts::migrateTitle() const {
    return QStringLiteral("Переезд из другой системы");
}
QString ControlTexts::migrateText() const {
    return QStringLiteral(
        "Выгрузки iikoOffice, Poster и r_keeper распознаются сами: сырьё и полуфабрикаты с группами и "
        "единицами, меню с ценами, техкарты, в том числе записанные в несколько строк. Из iikoOffice также "
        "сотрудники, поставщики и копии блюд для агрегаторов. Если файл из другой системы, на предпросмотре "
        "укажите, что значит каждый столбец.");
}
QString ControlTexts::pickExport() const {
    return QStringLiteral("Выбрать выгрузку");
}
QString ControlTexts::pickFile() const {
    return QStringLiteral("Выбрать файл");
}
QString ControlTexts::uploads() const {
    return QStringLiteral("Загрузки");
}
QString ControlTexts::noUploads() const {
    return QStringLiteral("Файлов ещё не загружали");
}
QString ControlTexts::zones() const {
    return QStringLiteral("Зоны доставки");
}
// Zones have no entry in importKindTable: this text sends the user to the zone editor instead, and
// openZones words the way there.
QString ControlTexts::zonesAbout() const {
    return QStringLiteral("Файл KML или GeoJSON из карты Google или Яндекса загружается в редакторе зон");
}
QString ControlTexts::openZones() const {
    return QStringLiteral("Открыть редактор зон");
}
QString ControlTexts::previewTitle() const {
    return QStringLiteral("Предпросмотр загрузки");
}
QString ControlTexts::pickAnother() const {
    return QStringLiteral("Выбрать другой файл");
}
QString ControlTexts::oneSheet() const {
    return QStringLiteral("Загружается один лист. Если таблица на другом листе, выберите его");
}
QString ControlTexts::workbookSheet() const {
    return QStringLiteral("Лист книги");
}
QString ControlTexts::importAggregator() const {
    return QStringLiteral("Чьи цены в файле");
}
// Explains why the choice comes first: one file holds the prices of one aggregator, and the
// changes can be shown only once it is known which.
QString ControlTexts::importAggregatorChoose() const {
    return QStringLiteral("Выберите агрегатора, чьи цены в файле: тогда будет видно, что изменится");
}
QString ControlTexts::fileColumns() const {
    return QStringLiteral("Колонки файла");
}
QString ControlTexts::allRecognised() const {
    return QStringLiteral("все распознаны");
}
// Feminine singular, to agree with «колонка», while allRecognised is plural for all the columns.
// Neither form suits a noun of another gender or number.
QString ControlTexts::notRecognised() const {
    return QStringLiteral("не распознана");
}
QString ControlTexts::skipColumn() const {
    return QStringLiteral("Не брать");
}
// «Их» needs something to refer to, so this line belongs after a text that names the columns, such
// as missingColumns.
QString ControlTexts::pickThemBelow() const {
    return QStringLiteral("Выберите их ниже среди колонок файла");
}
QString ControlTexts::howToLoad() const {
    return QStringLiteral("Как загрузить");
}
QString ControlTexts::createMissing() const {
    return QStringLiteral("Создать позиции склада, которых нет");
}
QString ControlTexts::createMissingNote() const {
    return QStringLiteral("Вид и единица берутся из названия и строки техкарты, их видно в списке строк");
}
// Describes what happens when the option worded by includeUnsold is left off, so the two must keep
// the same sense of on and off.
QString ControlTexts::includeUnsoldNote() const {
    return QStringLiteral("Без отметки старые блюда с нулевыми продажами не попадут в меню");
}
QString ControlTexts::recipesScope() const {
    return QStringLiteral("Где действуют техкарты");
}
QString ControlTexts::importAggregatorScope() const {
    return QStringLiteral("Где действуют цены");
}
QString ControlTexts::importAggregatorNote() const {
    return QStringLiteral(
        "Цена из файла станет ценой этого агрегатора у блюда сети. Блюда и другие цены не меняются");
}
QString ControlTexts::openingWarehouse() const {
    return QStringLiteral("Склад файла");
}
QString ControlTexts::openingWarehouseByFile() const {
    return QStringLiteral("По файлу");
}
// A condition without a main clause: it tells when the choice labelled by openingWarehouse
// matters, namely when the file names no warehouse in a column or in its own lines.
QString ControlTexts::openingWarehouseNote() const {
    return QStringLiteral("Если в файле нет колонки «Склад» и строк «Склад: название»");
}
QString ControlTexts::modifiersOfferNote() const {
    return QStringLiteral("Станут группой добавок с ценами. К позициям привяжутся по «Схеме модификаторов», "
                          "остальные привяжите в меню");
}
// Takes no argument, so it reads «X N» whatever suffix copySuffixOffer was given.
QString ControlTexts::copySuffixNote() const {
    return QStringLiteral("Позиция «X N» не станет отдельной: её цена станет ценой для агрегаторов позиции "
                          "«X». Метка сохранится в правилах сети");
}
// The lower-case notes explain a count next to its caption: this one suits summaryCreate, and
// noteUpdate, noteUnchanged, noteSkip and noteErrors suit the other outcomes.
QString ControlTexts::noteCreate() const {
    return QStringLiteral("новые записи");
}
QString ControlTexts::noteUpdate() const {
    return QStringLiteral("изменятся");
}
QString ControlTexts::countUnchanged() const {
    return QStringLiteral("Без изменений");
}
QString ControlTexts::noteUnchanged() const {
    return QStringLiteral("останутся как есть");
}
QString ControlTexts::noteSkip() const {
    return QStringLiteral("с причиной в строке");
}
QString ControlTexts::countErrors() const {
    return QStringLiteral("Ошибки");
}
QString ControlTexts::noteErrors() const {
    return QStringLiteral("не загрузятся");
}
QString ControlTexts::fileRows() const {
    return QStringLiteral("Строки файла");
}
QString ControlTexts::columnAction() const {
    return QStringLiteral("Действие");
}
QString ControlTexts::columnWhat() const {
    return QStringLiteral("Что будет");
}
// The list name «Проверить шефу» also appears in chefChecks and chefDiffs. Rename it in all three,
// or the user will look for a list under another name.
QString ControlTexts::chefChecksNote() const {
    return QStringLiteral(
        "Техкарты загрузятся как в файле, а эти места попадут в список «Проверить шефу» в разделе «Меню»");
}
QString ControlTexts::manual() const {
    return QStringLiteral("Перенести вручную в зоны и акции");
}
QString ControlTexts::manualNote() const {
    return QStringLiteral("Доставка задаётся в зонах доставки, подарки в акциях: в меню они не попадут");
}
QString ControlTexts::aggregatorCopies() const {
    return QStringLiteral("Копии для агрегаторов");
}
QString ControlTexts::aggregatorCopiesNote() const {
    return QStringLiteral(
        "Не станут отдельными позициями: их цена станет ценой для агрегаторов той же позиции");
}
QString ControlTexts::nothingToLoad() const {
    return QStringLiteral("Загружать нечего");
}
QString ControlTexts::errorRowsNote() const {
    return QStringLiteral(
        "Строки с ошибками не загрузятся: исправьте их в файле и загрузите его ещё раз, дублей не будет");
}
QString ControlTexts::fileLoaded() const {
    return QStringLiteral("Файл загружен");
}
// The description of RECIPES in importKindAboutTable makes the same statement about drafts, so
// keep the two in step. The quoted menu and tab names guide the user and must match the captions
// on screen.
QString ControlTexts::recipesAsDrafts() const {
    return QStringLiteral("Техкарты загружены черновиками: утвердите их в «Меню», вкладка «Техкарты».");
}
QString ControlTexts::openingDrafts() const {
    return QStringLiteral("Черновики начальных остатков");
}
// States the rule behind the drafts: loading moves no stock, and an opening balance is posted
// once, before the first stock movements.
QString ControlTexts::openingDraftsNote() const {
    return QStringLiteral("Движений ещё нет. Проверьте документы и проведите их: начальный остаток "
                          "проводится один раз, до первых движений склада");
}
// This caption and the next two differ only in scope: the recipes just loaded, all drafts, or the
// selected ones. Swapping them would mislead the user about how much gets approved.
QString ControlTexts::approveLoaded() const {
    return QStringLiteral("Утвердить загруженные");
}
QString ControlTexts::approveAllDrafts() const {
    return QStringLiteral("Утвердить все черновики");
}
QString ControlTexts::approveSelected() const {
    return QStringLiteral("Утвердить выбранные");
}
QString ControlTexts::approveTitle() const {
    return QStringLiteral("Утвердить техкарты");
}
// Promises one shared reason and semi-finished items before dishes. The order has to be kept by
// the code that approves, as this method only words it.
QString ControlTexts::approveNote() const {
    return QStringLiteral("Одна причина на все. Сначала утвердятся полуфабрикаты, потом блюда");
}
QString ControlTexts::templateButton() const {
    return QStringLiteral("Шаблон");
}
QString ControlTexts::summaryCreate() const {
    return QStringLiteral("Создать");
}
QString ControlTexts::summaryUpdate() const {
    return QStringLiteral("Обновить");
}
QString ControlTexts::summarySkip() const {
    return QStringLiteral("Пропустить");
}
QString ControlTexts::newItemLabel() const {
    return QStringLiteral("Новая позиция");
}
QString ControlTexts::colRow() const {
    return QStringLiteral("Строка");
}
QString ControlTexts::colName() const {
    return QStringLiteral("Название");
}
// Feminine, to agree with «позиция», as in newItemLabel. postedMark is masculine because it
// describes a document.
QString ControlTexts::newMark() const {
    return QStringLiteral("новая");
}
QString ControlTexts::postButton() const {
    return QStringLiteral("Провести");
}
QString ControlTexts::postedMark() const {
    return QStringLiteral("Проведён");
}
