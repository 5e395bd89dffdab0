/*
 * Supplies the Russian wording for the cash book, the printed cash order and the recount and
 * category-change texts. These are the base class bodies, so a language class that leaves one of
 * them alone shows the Russian text. Methods without parameters return a constant that
 * QStringLiteral lays out at compile time. Methods with parameters join fixed words around names
 * and dates that the caller has already turned into strings, while counts pass through textsCount
 * first. Shift lines are assembled in _shiftLine from pieces chosen by each language. Nothing here
 * changes the object, so the calls may come in any order.
 */
#include "i18n/finance/cash_desk_texts.h"

#include "format/display_forms.h"

QString CashDeskTexts::basis() const {
    return QStringLiteral("Основание");
}
QString CashDeskTexts::branch() const {
    return QStringLiteral("Филиал");
}
QString CashDeskTexts::byJournal() const {
    return QStringLiteral("По журналу");
}
QString CashDeskTexts::cashBook() const {
    return QStringLiteral("Кассовая книга");
}
QString CashDeskTexts::cashBookNote() const {
    return QStringLiteral("Касса филиала по дням: остаток на начало дня, каждый приход и расход, остаток на "
                          "конец. Продажи смены идут одной строкой, строка раскрывается до операций.");
}
QString CashDeskTexts::cashier() const {
    return QStringLiteral("Кассир");
}
QString CashDeskTexts::cashOrder() const {
    return QStringLiteral("Кассовый ордер");
}
QString CashDeskTexts::category() const {
    return QStringLiteral("Статья");
}
QString CashDeskTexts::categoryOptional() const {
    return QStringLiteral("Статья (необязательно)");
}
QString CashDeskTexts::changeCategory() const {
    return QStringLiteral("Сменить статью");
}
// Tells the user that the operation stays as it is and that the author and time of the change are
// kept with it. If that behaviour ever changes, this text and its Kazakh counterpart have to
// change together.
QString CashDeskTexts::changeCategoryNote() const {
    return QStringLiteral("Операция остаётся, меняется только статья. Новая статья видна в отчётах, а в "
                          "операции отмечено, кто и когда её сменил.");
}
QString CashDeskTexts::changed() const {
    return QStringLiteral("Статья изменена");
}
QString CashDeskTexts::changesNote() const {
    return QStringLiteral("Сколько раз за период бухгалтер сменил статью операции каждого вида. Если вид "
                          "часто относят на другую статью, заведите для неё свой вид.");
}
QString CashDeskTexts::changesTitle() const {
    return QStringLiteral("Как бухгалтер меняет статьи");
}
QString CashDeskTexts::closing() const {
    return QStringLiteral("Остаток на конец");
}
QString CashDeskTexts::colCorresponding() const {
    return QStringLiteral("Корр. счёт");
}
QString CashDeskTexts::colIn() const {
    return QStringLiteral("Приход");
}
QString CashDeskTexts::colNo() const {
    return QStringLiteral("№");
}
QString CashDeskTexts::colOperation() const {
    return QStringLiteral("Операция");
}
QString CashDeskTexts::colOut() const {
    return QStringLiteral("Расход");
}
QString CashDeskTexts::colWho() const {
    return QStringLiteral("От кого, кому");
}
QString CashDeskTexts::corresponding() const {
    return QStringLiteral("Корреспондирующий счёт, статья");
}
QString CashDeskTexts::counted() const {
    return QStringLiteral("Насчитали");
}
QString CashDeskTexts::counts() const {
    return QStringLiteral("Пересчёты");
}
QString CashDeskTexts::createType() const {
    return QStringLiteral("Завести вид");
}
QString CashDeskTexts::date() const {
    return QStringLiteral("Дата");
}
QString CashDeskTexts::difference() const {
    return QStringLiteral("Разница");
}
QString CashDeskTexts::formCode() const {
    return QStringLiteral("Форма");
}
QString CashDeskTexts::head() const {
    return QStringLiteral("Руководитель");
}
QString CashDeskTexts::inWords() const {
    return QStringLiteral("Сумма прописью");
}
// Names a fixed span rather than a calendar month: a range offered under this label has to cover
// 30 days, or the label is untrue for February and for months of 31.
QString CashDeskTexts::month() const {
    return QStringLiteral("30 дней");
}
QString CashDeskTexts::noCategory() const {
    return QStringLiteral("без статьи");
}
QString CashDeskTexts::noChanges() const {
    return QStringLiteral("За период статьи не меняли");
}
QString CashDeskTexts::noDays() const {
    return QStringLiteral("За период движения по кассе не было");
}
QString CashDeskTexts::opening() const {
    return QStringLiteral("Остаток на начало");
}
QString CashDeskTexts::paidTo() const {
    return QStringLiteral("Выдать");
}
QString CashDeskTexts::pickBranch() const {
    return QStringLiteral("Выберите филиал");
}
QString CashDeskTexts::reason() const {
    return QStringLiteral("Причина");
}
QString CashDeskTexts::received() const {
    return QStringLiteral("Получил");
}
QString CashDeskTexts::receivedFrom() const {
    return QStringLiteral("Принято от");
}
QString CashDeskTexts::recount() const {
    return QStringLiteral("Пересчитать");
}
QString CashDeskTexts::recountDone() const {
    return QStringLiteral("Пересчёт проведён");
}
// Explains that a count is not stored as a new balance. With 50 000 in the journal and 49 500
// counted, what gets posted is a correction for the gap of 500, and that entry can itself be
// reversed.
QString CashDeskTexts::recountNote() const {
    return QStringLiteral(
        "Остаток не вводится. Разница с журналом проводится исправлением: оно видно в реестре счёта, "
        "раскрывается до пересчёта и сторнируется, если пересчёт был ошибкой.");
}
QString CashDeskTexts::reversed() const {
    return QStringLiteral("сторно");
}
QString CashDeskTexts::reversedOrder() const {
    return QStringLiteral("Операция сторнирована");
}
QString CashDeskTexts::signature() const {
    return QStringLiteral("подпись");
}
QString CashDeskTexts::smallPurchase() const {
    return QStringLiteral("Мелкая закупка без накладной");
}
QString CashDeskTexts::smallPurchaseNote() const {
    return QStringLiteral(
        "Деньги из кассы на статью себестоимости или расхода. Склад не меняется: купленное не приходуется.");
}
QString CashDeskTexts::sourceChoice() const {
    return QStringLiteral("Кассир выбирает, откуда деньги");
}
QString CashDeskTexts::sourceChoiceNote() const {
    return QStringLiteral("Сейф, подотчёт или банк филиала: деньги переходят оттуда в кассу.");
}
QString CashDeskTexts::sum() const {
    return QStringLiteral("Сумма");
}
QString CashDeskTexts::taxId() const {
    return QStringLiteral("БИН/ИИН");
}
// The same word as colIn but an entry of its own, so the caption of the total can be reworded
// without touching the column heading.
QString CashDeskTexts::totalIn() const {
    return QStringLiteral("Приход");
}
QString CashDeskTexts::totalOut() const {
    return QStringLiteral("Расход");
}
QString CashDeskTexts::week() const {
    return QStringLiteral("7 дней");
}
QString CashDeskTexts::withSmallPurchase() const {
    return QStringLiteral("мелкая закупка");
}
QString CashDeskTexts::withSourceChoice() const {
    return QStringLiteral("источник на выбор");
}
QString CashDeskTexts::cashBookOf(const QString& branch) const {
    return QStringLiteral("Кассовая книга: ") + branch;
}
// Differs from cashBookOf by leaving out the colon, a character Windows refuses in file names. The
// branch name goes in as given.
QString CashDeskTexts::cashBookFile(const QString& branch) const {
    return QStringLiteral("Кассовая книга ") + branch;
}
QString CashDeskTexts::dayOf(const QString& day) const {
    return QStringLiteral("Лист за ") + day;
}
// Both ends are needed: an empty from or to still leaves its preposition in the text.
QString CashDeskTexts::period(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" по ") + to;
}
QString CashDeskTexts::_shiftLine(const TextMap& kinds, const QString& kind,
                                  const std::optional<QString>& shift, const QString& shiftPrefix,
                                  const QString& shiftSuffix, const QString& countPart) {
    // The label lookup yields an optional, and value_or puts the raw code in its place. A made-up
    // code "TIPS" with no shift and 2 payments gives "TIPS, оплат: 2", so the line does not start
    // with a blank.
    QStringList parts{kinds.value(kind).value_or(kind)};
    // A missing shift and an empty one are treated alike: without the second test an empty string
    // would leave a bare "смена № " between the commas. The optional has to be tested first, since
    // dereferencing an empty one is undefined behaviour.
    if (shift && !shift->isEmpty())
        parts.append(shiftPrefix + *shift + shiftSuffix);
    parts.append(countPart);
    return parts.join(QStringLiteral(", "));
}
QString CashDeskTexts::shiftLine(const QString& kind, const std::optional<QString>& shift, int count) const {
    // Built on the first call and kept until the program ends; C++ guarantees a single
    // initialisation even if several threads arrive at once. The keys are codes and stay the same
    // in each language, only the labels are translated.
    static const TextMap kinds{
        {QStringLiteral("CASH_SALE"), QStringLiteral("Продажи")},
        {QStringLiteral("REFUND"), QStringLiteral("Возвраты")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Исправления оплат")},
    };
    // Russian puts the words before the shift number, so the suffix is empty. CASH_SALE with shift
    // "12" and 3 payments gives "Продажи, смена № 12, оплат: 3".
    return _shiftLine(kinds, kind, shift, QStringLiteral("смена № "), QString(),
                      QStringLiteral("оплат: ") + textsCount(count));
}
QString CashDeskTexts::changedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Сменил(а) статью: ") + who + QStringLiteral(", ") + when;
}
// An empty was or now leaves a gap after its colon, so an operation without a category needs a
// visible word here, for example the one from noCategory.
QString CashDeskTexts::changedFact(const QString& was, const QString& now) const {
    return QStringLiteral("Было: ") + was + QStringLiteral(". Стало: ") + now;
}
// Nothing is divided, so a total of zero is fine and reads "Изменено 0 из 0".
QString CashDeskTexts::changesOf(int changed, int total) const {
    return QStringLiteral("Изменено ") + textsCount(changed) + QStringLiteral(" из ") + textsCount(total);
}
// The quotes let the category name stand in its dictionary form, without a Russian case ending.
// The three forms given to plural are for one, few and many: 1 раз, 3 раза, 5 раз. The first and
// the last happen to be spelled alike, yet both are needed.
QString CashDeskTexts::suggestion(const QString& category, int count) const {
    return QStringLiteral("Чаще всего относят на «") + category + QStringLiteral("»: ") + textsCount(count) +
           u' ' + plural(count, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз"));
}
QString CashDeskTexts::recountOf(const QString& account) const {
    return QStringLiteral("Пересчёт денег: ") + account;
}
QString CashDeskTexts::whoWhen(const QString& who, const QString& when) const {
    return who + QStringLiteral(", ") + when;
}
// Returns a reference to a function-level static, so it stays valid after this object is gone and
// repeated calls do not rebuild the map.
const TextMap& CashDeskTexts::forms() const {
    static const TextMap map{
        {QStringLiteral("KO1"), QStringLiteral("Приходный кассовый ордер")},
        {QStringLiteral("KO2"), QStringLiteral("Расходный кассовый ордер")},
    };
    return map;
}
