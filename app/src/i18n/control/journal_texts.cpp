/*
 * Supplies the Russian wording of the journal: fixed labels and messages, then sentences built
 * around values handed in by the caller. The fixed getters return QStringLiteral data laid out at
 * compile time, so they read no state and can be called in any order. The methods with parameters
 * join ready strings, and counts pass through textsCount first. Two of them pick their words by a
 * code through a constant map, with a fallback for codes not in it. A name added to
 * JOURNAL_TEXTS_FIXED in the header needs a body here as well, or the program does not link.
 */
#include "i18n/control/journal_texts.h"

QString JournalTexts::tabEvents() const {
    return QStringLiteral("События");
}

QString JournalTexts::tabActivity() const {
    return QStringLiteral("Активность сотрудников");
}

QString JournalTexts::tabImportance() const {
    return QStringLiteral("Важность событий");
}

QString JournalTexts::tabIntegrity() const {
    return QStringLiteral("Целостность");
}

QString JournalTexts::forbidden() const {
    return QStringLiteral("Нет права читать журнал событий");
}

QString JournalTexts::failed() const {
    return QStringLiteral("Не удалось загрузить журнал");
}

QString JournalTexts::searchLabel() const {
    return QStringLiteral("Поиск по журналу");
}

QString JournalTexts::search() const {
    return QStringLiteral("Номер, фамилия или слово");
}

// States the feed's order, newest first, and the clock its times use. The text is not tied to the
// sorting by code, so a change of either has to be carried over here by hand. historyNote()
// announces the opposite order for object histories.
QString JournalTexts::note() const {
    return QStringLiteral("Время в поясе филиала, новые сверху");
}

QString JournalTexts::filters() const {
    return QStringLiteral("Фильтры");
}

QString JournalTexts::clearAll() const {
    return QStringLiteral("Сбросить фильтры");
}

QString JournalTexts::empty() const {
    return QStringLiteral("За этот период событий нет");
}

// Separate from empty() so that the user can tell a quiet period from filters that are too narrow.
// The choice between the two is the caller's, as neither method knows about filters.
QString JournalTexts::emptyFiltered() const {
    return QStringLiteral("По этим фильтрам событий нет");
}

QString JournalTexts::more() const {
    return QStringLiteral("Показать ещё");
}

QString JournalTexts::related() const {
    return QStringLiteral("Связанные события");
}

QString JournalTexts::errorsOnly() const {
    return QStringLiteral("Только ошибки");
}

QString JournalTexts::templates() const {
    return QStringLiteral("Шаблоны");
}

QString JournalTexts::saveTemplate() const {
    return QStringLiteral("Сохранить фильтры как шаблон");
}

QString JournalTexts::deleteTemplate() const {
    return QStringLiteral("Удалить шаблон");
}

// Promises what a saved template leaves out: the period and the place. If templates start to keep
// either, this sentence has to change in both languages.
QString JournalTexts::templateNote() const {
    return QStringLiteral("Период и точка не сохраняются");
}

QString JournalTexts::clear() const {
    return QStringLiteral("Сбросить");
}

QString JournalTexts::eventType() const {
    return QStringLiteral("Тип события");
}

QString JournalTexts::allTypes() const {
    return QStringLiteral("Все типы");
}

QString JournalTexts::section() const {
    return QStringLiteral("Раздел");
}

QString JournalTexts::role() const {
    return QStringLiteral("Роль");
}

QString JournalTexts::allRoles() const {
    return QStringLiteral("Все роли");
}

QString JournalTexts::result() const {
    return QStringLiteral("Результат");
}

QString JournalTexts::anyResult() const {
    return QStringLiteral("Любой результат");
}

QString JournalTexts::origin() const {
    return QStringLiteral("Источник");
}

QString JournalTexts::anyOrigin() const {
    return QStringLiteral("Любой источник");
}

// The same word appears inside importanceIntro(), in quotes as the filter's name, and as the
// prefix in importanceChip(). Rename all three together, or the intro will point to a filter the
// user cannot find.
QString JournalTexts::importance() const {
    return QStringLiteral("Важность");
}

QString JournalTexts::anyImportance() const {
    return QStringLiteral("Любая важность");
}

QString JournalTexts::device() const {
    return QStringLiteral("Устройство");
}

QString JournalTexts::anyDevice() const {
    return QStringLiteral("Любое устройство");
}

QString JournalTexts::number() const {
    return QStringLiteral("Номер");
}

QString JournalTexts::numberOf() const {
    return QStringLiteral("Чей номер");
}

// Repeats the word from number() as its prefix, so the message still names its field when shown
// apart from it.
QString JournalTexts::numberInvalid() const {
    return QStringLiteral("Номер: только цифры");
}

QString JournalTexts::errorsOnlyNote() const {
    return QStringLiteral("Ошибки печати, обмена, оплаты и синхронизации");
}

QString JournalTexts::cardFailed() const {
    return QStringLiteral("Не удалось открыть событие");
}

QString JournalTexts::deviceSignedIn() const {
    return QStringLiteral("Вход на устройстве");
}

QString JournalTexts::deviceAddress() const {
    return QStringLiteral("Адрес устройства");
}

QString JournalTexts::service() const {
    return QStringLiteral("Сервис");
}

QString JournalTexts::field() const {
    return QStringLiteral("Поле");
}

QString JournalTexts::before() const {
    return QStringLiteral("Было");
}

QString JournalTexts::after() const {
    return QStringLiteral("Стало");
}

QString JournalTexts::beforeAfter() const {
    return QStringLiteral("До и после");
}

QString JournalTexts::noChanges() const {
    return QStringLiteral("Изменений по полям нет");
}

QString JournalTexts::relatedNote() const {
    return QStringLiteral("События одной операции: исправление и то, что оно исправило");
}

QString JournalTexts::objectHistory() const {
    return QStringLiteral("История объекта");
}

QString JournalTexts::reason() const {
    return QStringLiteral("Причина");
}

QString JournalTexts::colObject() const {
    return QStringLiteral("Объект");
}

QString JournalTexts::colPlace() const {
    return QStringLiteral("Точка");
}

QString JournalTexts::colResultOrigin() const {
    return QStringLiteral("Результат и источник");
}

QString JournalTexts::colWhoRole() const {
    return QStringLiteral("Кто и роль");
}

QString JournalTexts::activityEmpty() const {
    return QStringLiteral("За этот период действий нет");
}

QString JournalTexts::activityNote() const {
    return QStringLiteral("Нажмите на число, чтобы увидеть его события");
}

// The two adjacent literals are joined into one string at compile time, which is why the first
// ends with a space: without it "сеть" and "не" would run together. The text also spells out the
// levels that apply until the network sets its own, high for an error and medium for a server
// refusal, so it must follow any change of those defaults.
QString JournalTexts::importanceIntro() const {
    return QStringLiteral("Важность типа события видна в журнале, в фильтре «Важность» и в Excel. Пока сеть "
                          "не задала важность типа, его ошибка высокая, а отказ сервера средний.");
}

QString JournalTexts::importanceSearch() const {
    return QStringLiteral("Тип события или раздел");
}

QString JournalTexts::importanceOwnOnly() const {
    return QStringLiteral("Только изменённые");
}

QString JournalTexts::integrityTitle() const {
    return QStringLiteral("Проверка целостности журнала");
}

// Written for users as the explanation of the check: records are chained, so recomputing the chain
// exposes an edited, inserted or deleted one. The space that closes the first literal separates
// the words across the join.
QString JournalTexts::integrityIntro() const {
    return QStringLiteral("Каждая запись журнала связана с предыдущей. Проверка пересчитывает всю цепочку "
                          "сети и находит изменённую, вставленную или удалённую запись");
}

// The interval of 6 hours is part of the wording and is not read from a setting. A new schedule
// means editing this number here and in the Kazakh text.
QString JournalTexts::scheduleNote() const {
    return QStringLiteral("Журнал проверяется и сам, раз в 6 часов. О нарушении придёт уведомление");
}

QString JournalTexts::check() const {
    return QStringLiteral("Проверить журнал");
}

QString JournalTexts::checking() const {
    return QStringLiteral("Проверяем журнал");
}

QString JournalTexts::neverChecked() const {
    return QStringLiteral("Журнал ещё не проверяли");
}

QString JournalTexts::intact() const {
    return QStringLiteral("Журнал цел");
}

// Starts in lower case, like brokenRecord(), so that it can continue a line such as the one
// brokenWhere() opens: "Где: в конце журнала, после последней проверки".
QString JournalTexts::brokenAtEnd() const {
    return QStringLiteral("в конце журнала, после последней проверки");
}

QString JournalTexts::openRecord() const {
    return QStringLiteral("Открыть запись");
}

QString JournalTexts::history() const {
    return QStringLiteral("История событий");
}

QString JournalTexts::historyNote() const {
    return QStringLiteral("По времени, от старых к новым");
}

QString JournalTexts::historyEmpty() const {
    return QStringLiteral("Событий пока нет");
}

QString JournalTexts::historyForbidden() const {
    return QStringLiteral("Нет права читать события этого объекта");
}

QString JournalTexts::apply() const {
    return QStringLiteral("Показать");
}

QString JournalTexts::employee() const {
    return QStringLiteral("Сотрудник");
}

// The same word as employee(), under a name of its own, so that one can be reworded without
// touching the other. cardPlace() and colPlace(), and cardObject() and colObject(), are paired in
// the same way.
QString JournalTexts::colEmployee() const {
    return QStringLiteral("Сотрудник");
}

QString JournalTexts::allEmployees() const {
    return QStringLiteral("Все сотрудники");
}

QString JournalTexts::allSections() const {
    return QStringLiteral("Все разделы");
}

QString JournalTexts::importanceNothing() const {
    return QStringLiteral("Ничего не найдено");
}

QString JournalTexts::templateName() const {
    return QStringLiteral("Название шаблона");
}

QString JournalTexts::cardWhen() const {
    return QStringLiteral("Когда");
}

QString JournalTexts::cardWho() const {
    return QStringLiteral("Кто");
}

QString JournalTexts::cardPlace() const {
    return QStringLiteral("Точка");
}

QString JournalTexts::cardObject() const {
    return QStringLiteral("Объект");
}

QString JournalTexts::colTime() const {
    return QStringLiteral("Время");
}

QString JournalTexts::colEvent() const {
    return QStringLiteral("Событие");
}

QString JournalTexts::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}

// A lower-case word that stands in the place of a value, so a blank is read as "empty" and not
// taken for text that failed to load.
QString JournalTexts::emptyValue() const {
    return QStringLiteral("пусто");
}

QString JournalTexts::openOrder() const {
    return QStringLiteral("Открыть заказ");
}

QString JournalTexts::openShift() const {
    return QStringLiteral("Открыть смену");
}

QString JournalTexts::openDocument() const {
    return QStringLiteral("Открыть документ");
}

QString JournalTexts::activityTotal() const {
    return QStringLiteral("Итого");
}

QString JournalTexts::orderOperations() const {
    return QStringLiteral("Операции");
}

// The date sits between two fixed parts and is followed at once by a full stop, so it should
// arrive formatted and without a final stop of its own.
QString JournalTexts::since(const QString& date) const {
    return QStringLiteral("Цепочка ведётся с ") + date +
           QStringLiteral(". Записи до этой даты защищены запретом на изменение");
}

QString JournalTexts::checkedAt(const QString& when) const {
    return QStringLiteral("Последняя проверка ") + when;
}

// Puts the count first and the time last. With n = 12 shown as "12" and when = "сегодня" the
// result is "Проверено записей: 12. Проверка сегодня".
QString JournalTexts::intactText(qint64 n, const QString& when) const {
    return QStringLiteral("Проверено записей: ") + textsCount(n) + QStringLiteral(". Проверка ") + when;
}

QString JournalTexts::broken(const QString& problem) const {
    return QStringLiteral("Найдено нарушение: ") + problem;
}

QString JournalTexts::brokenWhere(const QString& where) const {
    return QStringLiteral("Где: ") + where;
}

QString JournalTexts::brokenWhen(const QString& when) const {
    return QStringLiteral("Когда: ") + when;
}

QString JournalTexts::brokenRecord(qint64 n) const {
    return QStringLiteral("запись № ") + textsCount(n);
}

// The number follows a colon, so one wording serves 1, 2 and 5 alike and no Russian plural form
// has to be chosen. Zero has no special case here; filters() is the form without a count.
QString JournalTexts::filtersCount(int n) const {
    return QStringLiteral("Фильтры: ") + textsCount(n);
}

QString JournalTexts::templatesCount(int n) const {
    return QStringLiteral("Шаблоны: ") + textsCount(n);
}

// The guillemets belong to the text, so the name is passed bare. The name "Касса" gives "Шаблон
// «Касса» сохранён".
QString JournalTexts::templateSaved(const QString& name) const {
    return QStringLiteral("Шаблон «") + name + QStringLiteral("» сохранён");
}

// The level name stands after a colon, in the middle of a phrase, hence the lower case: "Высокая"
// becomes "Важность: высокая". QString::toLower does not depend on the system locale, so the
// result is the same on every machine.
QString JournalTexts::importanceChip(const QString& name) const {
    return QStringLiteral("Важность: ") + name.toLower();
}

QString JournalTexts::numberChip(const QString& kind, qint64 n) const {
    // Built once, on the first call, and only read afterwards. C++ makes the initialization of a
    // local static thread-safe.
    static const TextMap map{
        {u"ORDER"_qs, u"Заказ № "_qs},
        {u"SHIFT"_qs, u"Смена № "_qs},
    };
    // The label is settled before the number is appended, so the fallback gets its number too.
    // Kind "SHIFT" with 7 gives "Смена № 7"; a kind outside the map gives "Внесение или изъятие №
    // 7".
    return map.value(kind).value_or(u"Внесение или изъятие № "_qs) + textsCount(n);
}

QString JournalTexts::numberKind(const QString& kind) const {
    static const TextMap map{
        {u"ORDER"_qs, u"Заказ или его оплата"_qs},
        {u"SHIFT"_qs, u"Смена кассы"_qs},
    };
    // Codes outside the map are taken as a cash operation, so a new kind of number would show
    // under that label until it gets an entry here, in numberChip() and in both Kazakh maps.
    return map.value(kind).value_or(u"Внесение или изъятие"_qs);
}

QString JournalTexts::importanceAtLeast(const QString& name, bool lowest) const {
    // When lowest is true the name is ignored and the fixed phrase, which itself names the
    // ordinary level, is returned; renaming that level means editing it here. Otherwise "Высокая"
    // gives "Высокая и выше".
    return lowest ? QStringLiteral("Любая, от обычной") : name + QStringLiteral(" и выше");
}

QString JournalTexts::otherChanges(int n) const {
    return QStringLiteral("Ещё изменено полей без названия: ") + textsCount(n);
}

QString JournalTexts::relatedCount(int n) const {
    return QStringLiteral("Связанные события: ") + textsCount(n);
}

QString JournalTexts::importanceCount(int n) const {
    return QStringLiteral("Изменено сетью: ") + textsCount(n);
}

QString JournalTexts::importanceOwn(const QString& name, const QString& defaultName) const {
    // Only the default is lower-cased, since the own level opens the phrase: "Высокая" with
    // default "Средняя" gives "Высокая, задано сетью (по умолчанию средняя)".
    return name + QStringLiteral(", задано сетью (по умолчанию ") + defaultName.toLower() + u')';
}

QString JournalTexts::importanceDefault(const QString& name) const {
    return QStringLiteral("По умолчанию: ") + name.toLower();
}

QString JournalTexts::objectNo(const QString& kind, const QString& number) const {
    return kind + QStringLiteral(" №\u00A0") + number;
}

QString JournalTexts::metricChip(const QString& metric, const QString& name) const {
    // Adds only punctuation and no words, which is why one version serves both languages. Either
    // part may hold text in the user's language.
    return metric + QStringLiteral(": ") + name;
}

// Worded here, in the register of the texts above; kept together for a language review.
QString JournalTexts::orderEvents() const {
    return QStringLiteral("События заказа");
}
