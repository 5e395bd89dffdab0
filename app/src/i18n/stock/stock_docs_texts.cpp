/*
 * Holds the Russian wording for stock documents: statuses, filters, columns, actions with their
 * explanatory notes, history lines and the names of document kinds. Most methods return a
 * constant; those with a count, date, name or reason join it to fixed pieces. The names of kinds
 * come from static tables searched by textsFind and are returned as std::optional, so the caller
 * has to allow for a kind without a text. newTitle builds on newOf, and periodOf on _date. No
 * method changes any state.
 */
#include "i18n/stock/stock_docs_texts.h"

// Feminine, unlike the masculine stPosted, stReversed and stDeleted, so it agrees with a noun such
// as накладная and cannot be swapped freely with the other statuses.
QString DocsTexts::stUnposted() const {
    return QStringLiteral("Не проведена");
}
QString DocsTexts::stRefused() const {
    return QStringLiteral("Не прошло");
}
QString DocsTexts::stDraft() const {
    return QStringLiteral("Черновик");
}
QString DocsTexts::stInWork() const {
    return QStringLiteral("В работе");
}
QString DocsTexts::stPosted() const {
    return QStringLiteral("Проведён");
}
// A different state from stDeleted: according to reverseNote a reversed document stays in the
// history, while deleteNote says a deleted one is seen through the showDeleted option.
QString DocsTexts::stReversed() const {
    return QStringLiteral("Отменён");
}
QString DocsTexts::stWaiting() const {
    return QStringLiteral("Ждёт отправки");
}
QString DocsTexts::stDeleted() const {
    return QStringLiteral("Удалён");
}
QString DocsTexts::allStatuses() const {
    return QStringLiteral("Все");
}
// Plural, for a group of documents; stPosted is the singular status of one document. reversed and
// stReversed differ in the same way.
QString DocsTexts::posted() const {
    return QStringLiteral("Проведённые");
}
QString DocsTexts::reversed() const {
    return QStringLiteral("Отменённые");
}
QString DocsTexts::allTime() const {
    return QStringLiteral("За всё время");
}
QString DocsTexts::customPeriod() const {
    return QStringLiteral("Другой период");
}
QString DocsTexts::allReasons() const {
    return QStringLiteral("Все причины");
}
QString DocsTexts::allWarehouses() const {
    return QStringLiteral("Все склады");
}
QString DocsTexts::allPreps() const {
    return QStringLiteral("Все ПФ");
}
QString DocsTexts::allSuppliers() const {
    return QStringLiteral("Все поставщики");
}
QString DocsTexts::allKinds() const {
    return QStringLiteral("Все виды");
}
// The three search hints differ in what they promise can be searched: number and item in each
// case, plus the reason here and the supplier in searchSupplier. Use the one that matches the
// fields the list really searches.
QString DocsTexts::searchReason() const {
    return QStringLiteral("Номер, причина, товар");
}
QString DocsTexts::searchSupplier() const {
    return QStringLiteral("Номер, поставщик, товар");
}
QString DocsTexts::searchAny() const {
    return QStringLiteral("Номер или товар");
}
QString DocsTexts::nothingFound() const {
    return QStringLiteral("Ничего не нашлось. Попробуйте часть номера или названия");
}
// deleteNote quotes this label, so renaming the option means editing that note too.
QString DocsTexts::showDeleted() const {
    return QStringLiteral("Показывать удалённые");
}
QString DocsTexts::colNo() const {
    return QStringLiteral("№");
}
QString DocsTexts::colDate() const {
    return QStringLiteral("Дата");
}
QString DocsTexts::colStatus() const {
    return QStringLiteral("Статус");
}
QString DocsTexts::colWarehouse() const {
    return QStringLiteral("Склад");
}
QString DocsTexts::colSum() const {
    return QStringLiteral("Сумма");
}
QString DocsTexts::colCost() const {
    return QStringLiteral("Себестоимость");
}
QString DocsTexts::colWho() const {
    return QStringLiteral("Кто");
}
QString DocsTexts::colSupplier() const {
    return QStringLiteral("Поставщик");
}
QString DocsTexts::colReason() const {
    return QStringLiteral("Причина");
}
QString DocsTexts::colRoute() const {
    return QStringLiteral("Куда");
}
QString DocsTexts::colProcessing() const {
    return QStringLiteral("Получено");
}
QString DocsTexts::colPrep() const {
    return QStringLiteral("Полуфабрикат");
}
QString DocsTexts::selectAll() const {
    return QStringLiteral("Выбрать все");
}
QString DocsTexts::unselect() const {
    return QStringLiteral("Снять выбор");
}
QString DocsTexts::postDrafts() const {
    return QStringLiteral("Провести черновики");
}
// Promises that drafts are posted independently: one failure leaves only that document a draft and
// does not undo the others. A partial result is therefore normal, and postedOf words it.
QString DocsTexts::postDraftsText() const {
    return QStringLiteral("Каждый черновик проводится отдельно. Если какой-то не проведётся, он останется "
                          "черновиком, причина будет видна в нём");
}
QString DocsTexts::noDraftsToPost() const {
    return QStringLiteral("Среди выбранных нет черновиков, которые вы можете провести");
}
// Explains why there is no bulk reversal: each document needs a reason of its own, which a single
// action over many rows could not collect.
QString DocsTexts::oneByOne() const {
    return QStringLiteral("Отменить проведение можно только по одному документу: у каждого своя причина");
}
QString DocsTexts::print() const {
    return QStringLiteral("Печать");
}
QString DocsTexts::excel() const {
    return QStringLiteral("Excel");
}
QString DocsTexts::toExcel() const {
    return QStringLiteral("Выгрузить в Excel");
}
QString DocsTexts::loadMore() const {
    return QStringLiteral("Показать ещё");
}
// Spells out the actions of the row menu in prose, so a change to that menu must be carried over
// here by hand. hintFinger is the touch counterpart and names no actions.
QString DocsTexts::hintMouse() const {
    return QStringLiteral("Правая кнопка мыши по строке: открыть, провести, исправить, отменить проведение, "
                          "печать, история. Галочки: действие сразу над несколькими");
}
QString DocsTexts::hintFinger() const {
    return QStringLiteral("Долгое нажатие на строку открывает действия с ней");
}
QString DocsTexts::open() const {
    return QStringLiteral("Открыть");
}
QString DocsTexts::post() const {
    return QStringLiteral("Провести");
}
QString DocsTexts::edit() const {
    return QStringLiteral("Изменить");
}
// Editing keeps the document number: the earlier version is reversed and a new one is posted under
// it. fixNote describes the other route, where a separate corrected document takes the place of
// the cancelled one.
QString DocsTexts::editNote() const {
    return QStringLiteral("Прежняя версия сторнируется, новая проводится с тем же номером");
}
QString DocsTexts::unpost() const {
    return QStringLiteral("Вернуть в черновик");
}
// Unlike reverseNote, where the document stays in the history as cancelled, here it turns back
// into a draft under the same number.
QString DocsTexts::unpostNote() const {
    return QStringLiteral("Проведение отменяется, документ с тем же номером становится черновиком");
}
QString DocsTexts::del() const {
    return QStringLiteral("Удалить");
}
QString DocsTexts::deleteNote() const {
    return QStringLiteral("Движения вернёт сторно; документ виден по «Показывать удалённые»");
}
QString DocsTexts::restore() const {
    return QStringLiteral("Отменить удаление");
}
// Restoring does not revive the old posting; the document is posted again as its next version.
QString DocsTexts::restoreNote() const {
    return QStringLiteral("Документ проведётся снова следующей версией");
}
QString DocsTexts::fixNew() const {
    return QStringLiteral("Исправить новым документом");
}
QString DocsTexts::fixNote() const {
    return QStringLiteral("Проведённый не меняется: старый отменится, исправленный проведётся вместо него");
}
QString DocsTexts::reverse() const {
    return QStringLiteral("Отменить проведение");
}
QString DocsTexts::reverseNote() const {
    return QStringLiteral("Документ останется в истории, движения вернёт новый документ отмены");
}
QString DocsTexts::openReversal() const {
    return QStringLiteral("Открыть документ отмены");
}
QString DocsTexts::moves() const {
    return QStringLiteral("Движения по складу");
}
QString DocsTexts::history() const {
    return QStringLiteral("История изменений");
}
QString DocsTexts::versions() const {
    return QStringLiteral("История версий");
}
QString DocsTexts::copy() const {
    return QStringLiteral("Копировать");
}
QString DocsTexts::favorite() const {
    return QStringLiteral("В избранное");
}
QString DocsTexts::favoriteLater() const {
    return QStringLiteral("Избранное документов появится вместе с поиском");
}
QString DocsTexts::more() const {
    return QStringLiteral("Ещё");
}
QString DocsTexts::tabDocument() const {
    return QStringLiteral("Документ");
}
QString DocsTexts::tabHistory() const {
    return QStringLiteral("История");
}
// The same word as tabHistory, kept as a separate text so that the heading and the tab can be
// reworded independently.
QString DocsTexts::historyTitle() const {
    return QStringLiteral("История");
}
QString DocsTexts::noHistory() const {
    return QStringLiteral("Пока ничего не происходило");
}
QString DocsTexts::reversedPlain() const {
    return QStringLiteral("Отменено проведение");
}
QString DocsTexts::countApproved() const {
    return QStringLiteral("Инвентаризация утверждена");
}
QString DocsTexts::keptHere() const {
    return QStringLiteral("Сохранён на этом устройстве");
}
QString DocsTexts::noRightDraft() const {
    return QStringLiteral("Нужно право создавать документы этого вида");
}
QString DocsTexts::noRightFix() const {
    return QStringLiteral("Нужно право создавать и проводить документы этого вида");
}
QString DocsTexts::noRightPost() const {
    return QStringLiteral("Нужно право проводить документы этого вида");
}
// Fixed day.month.year order with leading zeros, independent of the system locale: 5 March gives
// "05.03." and the four-digit year. An invalid QDate gives an empty string, which would leave a
// gap in periodOf.
QString DocsTexts::_date(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Singular name of one document. The three tables do not cover the same codes: OPENING_BALANCE is
// in kinds and newOf but not here, and PRODUCTION is here and in kinds but not in newOf. A text
// found in one table is no proof of a text in another, so check each optional.
std::optional<QString> DocsTexts::kind(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Приходная накладная")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Акт списания")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Акт переработки")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Внутреннее перемещение")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Возврат поставщику")},
        {QStringLiteral("INVENTORY"), QStringLiteral("Инвентаризация")},
        {QStringLiteral("PRODUCTION"), QStringLiteral("Акт приготовления")},
    };
    return textsFind(table, kind);
}

// Plural names, for a list or section of documents. The table is built on the first call and only
// read after that.
std::optional<QString> DocsTexts::kinds(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Приходные накладные")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Акты списания")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Акты переработки")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Внутренние перемещения")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Возвраты поставщикам")},
        {QStringLiteral("INVENTORY"), QStringLiteral("Инвентаризации")},
        {QStringLiteral("PRODUCTION"), QStringLiteral("Акты приготовления")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Остатки на начало")},
    };
    return textsFind(table, kind);
}

// Wording for starting a new document. Most entries name the new document, but INVENTORY gives an
// action, "Начать инвентаризацию", which is why newTitle treats it separately.
std::optional<QString> DocsTexts::newOf(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Новая накладная")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Новый акт списания")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Новый акт переработки")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Новое перемещение")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Новый возврат")},
        {QStringLiteral("INVENTORY"), QStringLiteral("Начать инвентаризацию")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Новый документ")},
    };
    return textsFind(table, kind);
}

// Heading of a new document. Only INVENTORY needs its own text, because the action from newOf
// would not read as a title. The rest pass through: "TRANSFER" gives "Новое перемещение", and a
// kind that newOf has no text for has none here either.
std::optional<QString> DocsTexts::newTitle(const QString& kind) const {
    if (kind == QStringLiteral("INVENTORY"))
        return QStringLiteral("Новая инвентаризация");
    return newOf(kind);
}

// Zero drops the number altogether: drafts(0) gives "Черновики", while drafts(4) gives "Черновики
// " followed by textsCount(4). unpostedOf follows the same rule.
QString DocsTexts::drafts(int count) const {
    return count == 0 ? QStringLiteral("Черновики") : QStringLiteral("Черновики ") + textsCount(count);
}
QString DocsTexts::unpostedOf(int count) const {
    return count == 0 ? QStringLiteral("Не проведённые")
                      : QStringLiteral("Не проведённые ") + textsCount(count);
}
// The word "дней" is fixed, so the method suits counts such as 7, 14 or 30; Russian uses другие
// forms after 1 or 3.
QString DocsTexts::lastDays(int days) const {
    return QStringLiteral("За ") + textsCount(days) + QStringLiteral(" дней");
}
// Prints both ends in the order given, without comparing them, so the caller must pass the earlier
// date first.
QString DocsTexts::periodOf(const QDate& from, const QDate& to) const {
    return QStringLiteral("с ") + _date(from) + QStringLiteral(" по ") + _date(to);
}
QString DocsTexts::selected(int count) const {
    return QStringLiteral("Выбрано: ") + textsCount(count);
}
QString DocsTexts::postDraftsTitle(int count) const {
    return QStringLiteral("Провести черновики: ") + textsCount(count) + QStringLiteral("?");
}
// Takes the number of successes first and the total second; swapping them still compiles, since
// both are int. Posting 3 documents out of 5 is postedOf(3, 5).
QString DocsTexts::postedOf(int posted, int total) const {
    return QStringLiteral("Проведено ") + textsCount(posted) + QStringLiteral(" из ") + textsCount(total);
}
QString DocsTexts::keptOf(int count) const {
    return QStringLiteral("Ждут отправки: ") + textsCount(count);
}
// Expects the refused documents already joined into one string; only the heading is added here.
QString DocsTexts::refusedRows(const QString& list) const {
    return QStringLiteral("Не прошли: ") + list;
}
QString DocsTexts::created(const QString& name) const {
    return QStringLiteral("Создан. ") + name;
}
QString DocsTexts::postedBy(const QString& name) const {
    return QStringLiteral("Проведён. ") + name;
}
// Use reversedPlain when there is no reason, since this text would otherwise end in an empty
// "Причина: ".
QString DocsTexts::reversedWhy(const QString& reason) const {
    return QStringLiteral("Отменено проведение. Причина: ") + reason;
}
// For a draft that was cancelled; it speaks of the draft itself and not of a posting, unlike
// reversedWhy.
QString DocsTexts::cancelledWhy(const QString& reason) const {
    return QStringLiteral("Черновик отменён. Причина: ") + reason;
}
QString DocsTexts::versionsLabel() const {
    return QStringLiteral("История версий");
}
