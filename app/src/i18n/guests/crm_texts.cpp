/*
 * Supplies the Russian wording for the CRM screens: guests, tasks, imports, audiences, campaigns,
 * promotions and bonuses. Broadly there are fixed labels, lookups that turn a code into a label
 * with a fallback, and builders that join prepared values into a phrase. No state changes between
 * calls: the lookup tables are function-local statics filled on first use, so methods can be
 * called in any order. Amounts and dates reach the builders as finished text and are not
 * reformatted. The builders join with + rather than QString::arg, so a guest or campaign name that
 * contains %1 is printed as it stands.
 */
#include "i18n/guests/crm_texts.h"

#include "format/display_forms.h"

#include <QSet>
#include <QVariant>

// Chooses the word form for a number that has already been formatted for display, so a builder can
// pass the very string it prints. The text is parsed back into an integer and handed to plural
// with the three forms. For "12 345" the space is dropped, 12345 is parsed, and plural picks among
// one, few and many. Used by rfm, audienceGroup and campaignGroup; methods that hold an int call
// plural directly.
QString crmCountForm(const QString& count, const QString& one, const QString& few, const QString& many) {
    // Works on a copy because remove() edits the string in place, while the caller goes on to
    // print the original with its grouping spaces.
    QString digits = count;
    // toLongLong rejects spaces inside a number, so the ordinary, no-break (U+00A0) and narrow
    // no-break (U+202F) spaces used for digit grouping are taken out first. Any other separator,
    // such as a comma, stays in and makes the parse fail.
    digits.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
    bool whole = false;
    const qint64 n = digits.toLongLong(&whole);
    // Text that is not a whole number takes the many form: an empty string, "1,5", a dash, or
    // digits too large for qint64 all leave whole false. In those cases n is 0 and says nothing
    // about the text, so whole has to be tested before n is used.
    return whole ? plural(n, one, few, many) : many;
}

// Fixed labels return a QStringLiteral, whose characters sit in the program's read-only data, so a
// call does not build the text anew. The caller receives a QString by value and may edit it
// without touching the label.
QString CrmTexts::actionColumn() const {
    return QStringLiteral("Действие");
}
QString CrmTexts::addresses() const {
    return QStringLiteral("Адреса");
}
// Begins in lower case, as do allTime, noOrdersYet and noConsent, so it reads as the tail of a
// line or as a value beside a caption. Capitalising it would change how it sits after other text.
QString CrmTexts::allRecognised() const {
    return QStringLiteral("все распознаны");
}
// phaseFilter returns the same word when no phase is chosen, but from its own literal, so
// rewording one leaves the other as it was.
QString CrmTexts::allSegments() const {
    return QStringLiteral("Все");
}
QString CrmTexts::allTime() const {
    return QStringLiteral("за всё время");
}
// Tells the user a rule: archived orders count in neither metrics, revenue nor reports.
// importRules and guestImportAbout repeat that promise in other words, so a change to the rule
// means changing all three texts.
QString CrmTexts::archiveNote() const {
    return QStringLiteral("Архив, не учёт: в метрики, выручку и отчёты не входит");
}
// ordersInCard quotes this title word for word inside «». Rename the block here and that sentence
// sends the user to a heading that no longer exists.
QString CrmTexts::archiveTitle() const {
    return QStringLiteral("История со старого сайта");
}
QString CrmTexts::avgCheckBySegment() const {
    return QStringLiteral("Средний чек по сегментам");
}
QString CrmTexts::avgInterval() const {
    return QStringLiteral("Средний интервал");
}
QString CrmTexts::avgIntervalHint() const {
    return QStringLiteral("Сколько дней в среднем проходит между заказами одного клиента");
}
// Asks for the day first (ДД.ММ.ГГГГ), whereas dateFormat asks for the year first. The two prompts
// are not interchangeable: each has to match what its own field accepts.
QString CrmTexts::birthDateField() const {
    return QStringLiteral("Дата рождения, ДД.ММ.ГГГГ");
}
// Promises that clearing the field removes the stored date, so an empty value has a meaning of its
// own here and is not the same as a wrong date, for which birthDateWrong has the message.
QString CrmTexts::birthDateFieldHelp() const {
    return QStringLiteral("Со слов гостя. Пустое поле убирает дату");
}
// Describes who may set the date: the guest once, staff afterwards, with staff changes written to
// the journal. The sentence is only text; the limits it describes are not applied in this class.
QString CrmTexts::birthDateHint() const {
    return QStringLiteral(
        "Гость указывает дату на сайте или в приложении один раз. Исправить её можете вы, изменение "
        "сохранится в журнале");
}
QString CrmTexts::birthDateNone() const {
    return QStringLiteral("Не указана");
}
QString CrmTexts::birthDateTitle() const {
    return QStringLiteral("Дата рождения");
}
QString CrmTexts::birthDateWrong() const {
    return QStringLiteral("Проверьте дату");
}
QString CrmTexts::branchColumn() const {
    return QStringLiteral("Филиал");
}
QString CrmTexts::cancelTask() const {
    return QStringLiteral("Отменить");
}
QString CrmTexts::cancelTaskTitle() const {
    return QStringLiteral("Отменить задачу");
}
QString CrmTexts::cityForAddresses() const {
    return QStringLiteral("Город для адресов без города");
}
QString CrmTexts::cohort() const {
    return QStringLiteral("Когорта");
}
QString CrmTexts::columnNotRecognised() const {
    return QStringLiteral("не распознана");
}
QString CrmTexts::completeTask() const {
    return QStringLiteral("Выполнено");
}
QString CrmTexts::consentHistory() const {
    return QStringLiteral("История согласий");
}
QString CrmTexts::consentHistoryEmpty() const {
    return QStringLiteral("Записей пока нет");
}
QString CrmTexts::consents() const {
    return QStringLiteral("Согласие на рассылки");
}
// The import counters read in pairs with the short notes: countErrors with noteErrors, countSkip
// with noteSkip, countUnchanged with unchangedNote, countUpdate with updateNote. Each note
// finishes the thought of its counter, so reword both halves together.
QString CrmTexts::countErrors() const {
    return QStringLiteral("Ошибки");
}
QString CrmTexts::countSkip() const {
    return QStringLiteral("Пропустить");
}
QString CrmTexts::countUnchanged() const {
    return QStringLiteral("Без изменений");
}
QString CrmTexts::countUpdate() const {
    return QStringLiteral("Обновить");
}
QString CrmTexts::customer() const {
    return QStringLiteral("клиент");
}
QString CrmTexts::customersColumn() const {
    return QStringLiteral("Клиентов");
}
QString CrmTexts::customersWithOrders() const {
    return QStringLiteral("Клиентов с заказами");
}
// Defines who is counted: a customer needs both a phone and at least one order. A card with a
// phone but no orders falls outside this figure and belongs under the NO_ORDERS wording of
// segmentHint.
QString CrmTexts::customersWithOrdersHint() const {
    return QStringLiteral("Клиенты с телефоном, у которых есть хотя бы один заказ");
}
QString CrmTexts::discountsAndPromotions() const {
    return QStringLiteral("Скидки и акции");
}
// Advises loading the corrected file again as a whole, which is sound advice only while a repeated
// import creates no duplicates. importIntro makes the same promise, so the two texts stand or fall
// together.
QString CrmTexts::errorRowsNote() const {
    return QStringLiteral(
        "Строки с ошибками не загрузятся: исправьте их в файле и загрузите его ещё раз, дублей не будет");
}
// Carries its unit in the caption, so the value beside it can be a bare number. avgInterval has no
// unit, and a value shown under it needs one of its own, as daysValue produces.
QString CrmTexts::factAvgInterval() const {
    return QStringLiteral("Средний интервал, дн.");
}
QString CrmTexts::factDaysSince() const {
    return QStringLiteral("Дней с последнего");
}
QString CrmTexts::factFirstOrder() const {
    return QStringLiteral("Первый заказ");
}
QString CrmTexts::factZone() const {
    return QStringLiteral("Зона");
}
QString CrmTexts::fileColumns() const {
    return QStringLiteral("Колонки файла");
}
QString CrmTexts::fileLoaded() const {
    return QStringLiteral("Файл загружен");
}
QString CrmTexts::fileRows() const {
    return QStringLiteral("Строки файла");
}
QString CrmTexts::guest() const {
    return QStringLiteral("Гость");
}
QString CrmTexts::hideNote() const {
    return QStringLiteral("Скрыть");
}
// Hiding is not deletion: the note leaves the card but stays in the history with its reason.
// hiddenOn words that history line and showHidden the switch that brings hidden notes back into
// view.
QString CrmTexts::hideNoteText() const {
    return QStringLiteral("Заметка уйдёт из карточки, но останется в истории с причиной.");
}
QString CrmTexts::hideNoteTitle() const {
    return QStringLiteral("Скрыть заметку");
}
QString CrmTexts::howToLoad() const {
    return QStringLiteral("Как загрузить");
}
// Names the stages in the order the user meets them: file, preview, errors by row, load. It also
// says that unrecognised columns are chosen by hand, which is what notRecognised and
// columnNotRecognised point at.
QString CrmTexts::importIntro() const {
    return QStringLiteral(
        "Гости и их заказы со старого сайта загружаются из таблицы CSV или Excel: файл, предпросмотр, "
        "ошибки по строкам, загрузка. Колонки, которые не распознаны, выбираются на экране. Повторная "
        "загрузка не создаёт дублей.");
}
// Spells out the merge rules for the user: the phone identifies the guest, an existing name wins
// over the one in the file, addresses are added without repeats, and bonuses are not carried over.
// Any change in how the import treats these has to be reflected here, since users decide what to
// load by this text.
QString CrmTexts::importRules() const {
    return QStringLiteral(
        "Гость ищется по телефону: если он уже есть, имя в Ovelka остаётся, адреса добавляются без "
        "повторов. История заказов хранится архивом в карточке гостя и не входит в выручку, ОПиУ, склад "
        "и показатели. Бонусы не переносятся.");
}
QString CrmTexts::importRulesTitle() const {
    return QStringLiteral("Что переносится");
}
QString CrmTexts::lastColumn() const {
    return QStringLiteral("Последний");
}
QString CrmTexts::likes() const {
    return QStringLiteral("Что любит");
}
QString CrmTexts::mergedCards() const {
    return QStringLiteral("Объединённые карточки");
}
QString CrmTexts::mergedNotice() const {
    return QStringLiteral("Эта карточка объединена: показан итоговый гость");
}
QString CrmTexts::newGuests() const {
    return QStringLiteral("Новых гостей");
}
QString CrmTexts::newGuestsNote() const {
    return QStringLiteral("карточки по телефону");
}
QString CrmTexts::newTaskTitle() const {
    return QStringLiteral("Задача по клиенту");
}
QString CrmTexts::noConsent() const {
    return QStringLiteral("нет записи, нет согласия");
}
QString CrmTexts::noCustomers() const {
    return QStringLiteral("Гостей не нашлось");
}
// Says that a value is unknown, while none says that there is none of something. They are kept
// apart because a missing figure and an absent thing mean different things to the reader.
QString CrmTexts::noData() const {
    return QStringLiteral("нет данных");
}
QString CrmTexts::none() const {
    return QStringLiteral("нет");
}
QString CrmTexts::noName() const {
    return QStringLiteral("Без имени");
}
// The same words as noName in lower case, for use inside a line. Two literals are kept rather than
// lowering the first at run time, so both need editing if the wording changes.
QString CrmTexts::noNameLower() const {
    return QStringLiteral("без имени");
}
QString CrmTexts::noNotes() const {
    return QStringLiteral("Заметок нет");
}
QString CrmTexts::noOrdersYet() const {
    return QStringLiteral("заказов не было");
}
QString CrmTexts::noTasks() const {
    return QStringLiteral("Задач нет");
}
QString CrmTexts::note() const {
    return QStringLiteral("Заметка");
}
QString CrmTexts::noteDialogTitle() const {
    return QStringLiteral("Заметка к гостю");
}
QString CrmTexts::noteErrors() const {
    return QStringLiteral("не загрузятся");
}
QString CrmTexts::noteHint() const {
    return QStringLiteral("Например, просит звонить, а не писать");
}
QString CrmTexts::notes() const {
    return QStringLiteral("Заметки");
}
QString CrmTexts::noteSkip() const {
    return QStringLiteral("с причиной в строке");
}
QString CrmTexts::nothingToLoad() const {
    return QStringLiteral("Загружать нечего");
}
QString CrmTexts::noUploads() const {
    return QStringLiteral("Файлов ещё не загружали");
}
QString CrmTexts::oldSystem() const {
    return QStringLiteral("старая система");
}
QString CrmTexts::onlyMine() const {
    return QStringLiteral("Только мои");
}
QString CrmTexts::ordersColumn() const {
    return QStringLiteral("Заказов");
}
// Contains the text of archiveTitle as a quotation; see the note there before changing either.
QString CrmTexts::ordersInCard() const {
    return QStringLiteral("Заказы видны в карточке гостя в блоке «История со старого сайта».");
}
QString CrmTexts::otherSegment() const {
    return QStringLiteral("Другой сегмент");
}
QString CrmTexts::ownChannels() const {
    return QStringLiteral("Свои каналы");
}
// Lists what counts as an own channel: till, site, app and operator. Aggregators are left out, so
// the share falls when aggregator orders grow even if own orders hold steady. A new own channel
// has to be added to this list by hand.
QString CrmTexts::ownChannelsAbout() const {
    return QStringLiteral(
        "Доля заказов через свои каналы (касса, сайт, приложение, оператор), без агрегаторов.");
}
QString CrmTexts::phone() const {
    return QStringLiteral("Телефон");
}
QString CrmTexts::pickAnother() const {
    return QStringLiteral("Выбрать другой файл");
}
QString CrmTexts::pickFile() const {
    return QStringLiteral("Выбрать файл");
}
QString CrmTexts::reactivation() const {
    return QStringLiteral("Реактивация");
}
QString CrmTexts::reactivationAbout() const {
    return QStringLiteral("Доля «спящих» клиентов, вернувшихся с заказом за период.");
}
QString CrmTexts::recount() const {
    return QStringLiteral("Пересчитать");
}
QString CrmTexts::recentOrders() const {
    return QStringLiteral("Последние заказы");
}
QString CrmTexts::repeatRate() const {
    return QStringLiteral("Повторные покупки");
}
// The bar is two orders inside the chosen period. By this definition a customer with one order
// before the period and one within it is not a repeat buyer for that period.
QString CrmTexts::repeatRateAbout() const {
    return QStringLiteral("Доля клиентов, сделавших за период два заказа и больше.");
}
QString CrmTexts::retention() const {
    return QStringLiteral("Удержание клиентов по месяцу первого заказа,\u00A0%");
}
QString CrmTexts::revenue() const {
    return QStringLiteral("Выручка");
}
// Ends with the preposition «за», so the phrase is incomplete until a period follows it, for
// example the text of windowDays.
QString CrmTexts::rfmWindow() const {
    return QStringLiteral("Давность, частота, сумма за");
}
QString CrmTexts::rowColumn() const {
    return QStringLiteral("Строка");
}
// States the four-digit minimum for a phone search. searchHintShort leaves that limit out, so use
// this one where the user has to know why a shorter number finds nothing.
QString CrmTexts::searchHint() const {
    return QStringLiteral("Телефон (от 4 цифр) или имя");
}
QString CrmTexts::searchHintShort() const {
    return QStringLiteral("Телефон или имя");
}
QString CrmTexts::segmentColumn() const {
    return QStringLiteral("Сегмент");
}
QString CrmTexts::setBirthDate() const {
    return QStringLiteral("Указать");
}
QString CrmTexts::setTask() const {
    return QStringLiteral("Поставить");
}
QString CrmTexts::skipColumn() const {
    return QStringLiteral("Не брать");
}
QString CrmTexts::sortCreated() const {
    return QStringLiteral("Новые карточки");
}
QString CrmTexts::sortLastOrder() const {
    return QStringLiteral("По последнему заказу");
}
QString CrmTexts::sortOrders() const {
    return QStringLiteral("По числу заказов");
}
QString CrmTexts::sortRevenue() const {
    return QStringLiteral("По выручке");
}
QString CrmTexts::startTask() const {
    return QStringLiteral("Начать");
}
QString CrmTexts::tabDuplicates() const {
    return QStringLiteral("Дубли");
}
QString CrmTexts::tabGuests() const {
    return QStringLiteral("Гости");
}
QString CrmTexts::tabImport() const {
    return QStringLiteral("Импорт");
}
QString CrmTexts::tabSegments() const {
    return QStringLiteral("Сегменты");
}
QString CrmTexts::tabTasks() const {
    return QStringLiteral("Задачи");
}
QString CrmTexts::takeTask() const {
    return QStringLiteral("Взять себе");
}
QString CrmTexts::takeTaskHint() const {
    return QStringLiteral("Почему берёте");
}
QString CrmTexts::takeTaskTitle() const {
    return QStringLiteral("Взять задачу себе");
}
QString CrmTexts::task() const {
    return QStringLiteral("Задача");
}
QString CrmTexts::taskResult() const {
    return QStringLiteral("Результат задачи");
}
QString CrmTexts::taskResultHint() const {
    return QStringLiteral("Что сделали, что сказал гость");
}
QString CrmTexts::toArchive() const {
    return QStringLiteral("В архив");
}
QString CrmTexts::toArchiveNote() const {
    return QStringLiteral("новые заказы");
}
QString CrmTexts::unchangedNote() const {
    return QStringLiteral("останутся как есть");
}
QString CrmTexts::unsubscribeAll() const {
    return QStringLiteral("Отписать от всего");
}
QString CrmTexts::updateNote() const {
    return QStringLiteral("дополнятся");
}
QString CrmTexts::uploads() const {
    return QStringLiteral("Загрузки");
}
QString CrmTexts::whatToDo() const {
    return QStringLiteral("Что будет");
}
QString CrmTexts::whyOnePerson() const {
    return QStringLiteral("Почему это один клиент");
}
QString CrmTexts::withoutHidden() const {
    return QStringLiteral("Без скрытых");
}
QString CrmTexts::addGroup() const {
    return QStringLiteral("Группа");
}
// Together with anyCondition this words the two ways of joining conditions: here a guest must meet
// all of them, there one is enough. Swapping the two texts would leave the screen working but
// describing the opposite audience.
QString CrmTexts::allConditions() const {
    return QStringLiteral("Все условия сразу");
}
QString CrmTexts::anyCondition() const {
    return QStringLiteral("Хотя бы одно условие");
}
QString CrmTexts::attributionDays() const {
    return QStringLiteral("Окно атрибуции, дней");
}
QString CrmTexts::audience() const {
    return QStringLiteral("Аудитория");
}
QString CrmTexts::audienceChannel() const {
    return QStringLiteral("Канал воздействия");
}
// Makes clear that adding a guest by hand does not get round consent: people picked manually are
// also left out when they have not agreed to advertising.
QString CrmTexts::audienceConsentNote() const {
    return QStringLiteral(
        "Без согласия на рекламу сообщение не получит никто, в том числе гость, добавленный вручную");
}
QString CrmTexts::audienceCountFailed() const {
    return QStringLiteral("Не удалось посчитать. Попробуйте ещё раз");
}
// Groups may overlap, and the text promises one message per guest, not one per group. It follows
// that the sizes of the groups cannot simply be added up to get the number of recipients.
QString CrmTexts::audienceGroupsHint() const {
    return QStringLiteral("Гость из нескольких групп получит одно сообщение");
}
// Warns that the count is a forecast. Consent and message limits can change between the
// calculation and the sending, so the figure must not be presented as final.
QString CrmTexts::audienceMayChange() const {
    return QStringLiteral("Число может немного измениться к отправке");
}
// Shown when the list holds just the first matches. It tells the user that a missing guest may
// still exist and that a narrower query is the way to reach them.
QString CrmTexts::audienceNarrowSearch() const {
    return QStringLiteral("Показаны первые. Уточните поиск, чтобы найти нужного гостя");
}
QString CrmTexts::audiencePickGroups() const {
    return QStringLiteral("Выберите хотя бы одну группу");
}
QString CrmTexts::audiencePickPeople() const {
    return QStringLiteral("Найдите и добавьте хотя бы одного гостя");
}
QString CrmTexts::audienceRule() const {
    return QStringLiteral("Без согласия на канал и сверх лимита сообщений клиент в аудиторию не попадает.");
}
QString CrmTexts::audiences() const {
    return QStringLiteral("Аудитории");
}
// The five audienceState labels describe one person in a list: will receive, later, no consent,
// removed by you, written to too often. Most have a matching total further down in audienceLater,
// audienceNoConsent, audienceTooOften and audienceRemovedByYou, so the wording of a state and its
// total should agree.
QString CrmTexts::audienceStateLater() const {
    return QStringLiteral("Получит позже");
}
QString CrmTexts::audienceStateNoConsent() const {
    return QStringLiteral("Нет согласия");
}
QString CrmTexts::audienceStateNow() const {
    return QStringLiteral("Получит");
}
QString CrmTexts::audienceStateRemoved() const {
    return QStringLiteral("Убран вами");
}
QString CrmTexts::audienceStateTooOften() const {
    return QStringLiteral("Писали слишком часто");
}
QString CrmTexts::bonusDays() const {
    return QStringLiteral("Сгорят через, дней");
}
QString CrmTexts::build() const {
    return QStringLiteral("Собрать");
}
QString CrmTexts::calculate() const {
    return QStringLiteral("Посчитать");
}
QString CrmTexts::channel() const {
    return QStringLiteral("Канал");
}
QString CrmTexts::choose() const {
    return QStringLiteral("выберите");
}
QString CrmTexts::controlGroup() const {
    return QStringLiteral("Контрольная группа,\u00A0%");
}
// The limits 0 to 50 are part of the words, not taken from a constant, so a change of the
// permitted range has to be repeated here. controlGroup is the same caption without the limits.
QString CrmTexts::controlGroupRange() const {
    return QStringLiteral("Контрольная группа, % (от 0 до 50)");
}
// Year first, unlike birthDateField. It is a hint for typing and is not a pattern for QDate: the
// letters are Cyrillic and would not be understood by fromString.
QString CrmTexts::dateFormat() const {
    return QStringLiteral("ГГГГ-ММ-ДД");
}
// Hours run from 0 to 23, so midnight is 0 and 24 is not a valid entry. The same bounds are
// repeated as text in hourTo and hourRange.
QString CrmTexts::hourFrom() const {
    return QStringLiteral("с (от 0 до 23)");
}
QString CrmTexts::hourTo() const {
    return QStringLiteral("по (от 0 до 23)");
}
QString CrmTexts::mySegments() const {
    return QStringLiteral("Мои сегменты");
}
QString CrmTexts::name() const {
    return QStringLiteral("Название");
}
QString CrmTexts::newSegment() const {
    return QStringLiteral("Новый сегмент");
}
QString CrmTexts::noAudiences() const {
    return QStringLiteral("Аудиторий пока нет");
}
// Without a control group there is nothing to compare with, so no effect can be given at all.
// upliftLater covers the other case, where groups exist but one of them has no customers yet and
// the effect may still appear.
QString CrmTexts::noControlGroup() const {
    return QStringLiteral("Эффект: нет контрольной группы");
}
QString CrmTexts::noMessage() const {
    return QStringLiteral("Без сообщения (обзвон, анализ)");
}
// Sends the user to the section named by tabTemplates, with the title declined to fit the sentence
// («Текстах сообщений»). A search for the exact tab title will not find this place, so remember it
// when renaming the tab.
QString CrmTexts::noWaTemplates() const {
    return QStringLiteral(
        "Нет одобренных шаблонов WhatsApp. Добавьте шаблон в «Текстах сообщений» и отметьте одобрение "
        "Meta");
}
QString CrmTexts::number() const {
    return QStringLiteral("число");
}
QString CrmTexts::paramTextHelp() const {
    return QStringLiteral("Одной строкой, например «весной» или «10%»");
}
QString CrmTexts::removeGroup() const {
    return QStringLiteral("Убрать группу");
}
// Switching off affects only what is offered from now on: the template disappears from new
// campaigns and messages, while what was already sent stays in the history.
QString CrmTexts::switchOffHint() const {
    return QStringLiteral(
        "Шаблон перестанет предлагаться в новых кампаниях и сообщениях. Отправленное остаётся в истории");
}
QString CrmTexts::systemSegments() const {
    return QStringLiteral("Системные сегменты");
}
// The braces and the Cyrillic word together form the token. The same four tokens are typed out
// again in tokensHelp, so a changed spelling has to be made in both places or the help will name a
// token that differs from this one.
QString CrmTexts::tokenBalance() const {
    return QStringLiteral("{баланс}");
}
QString CrmTexts::tokenBonus() const {
    return QStringLiteral("{бонусы}");
}
QString CrmTexts::tokenCode() const {
    return QStringLiteral("{промокод}");
}
QString CrmTexts::tokenName() const {
    return QStringLiteral("{имя}");
}
QString CrmTexts::upliftLater() const {
    return QStringLiteral("Эффект появится, когда в обеих группах есть клиенты");
}
QString CrmTexts::waApproved() const {
    return QStringLiteral("Одобрен Meta");
}
// The {{1}} and {{2}} here are ordinary characters, since nothing in this class runs the text
// through a formatter. param builds captions in the same double-brace style, so the user can match
// a field to its place in the template.
QString CrmTexts::waBodyHelp() const {
    return QStringLiteral("Как у Meta: параметры {{1}}, {{2}} по порядку, не в начале и не в конце текста");
}
QString CrmTexts::waBodyKkHelp() const {
    return QStringLiteral("Если шаблон зарегистрирован и на казахском. Параметры те же");
}
QString CrmTexts::waMissing() const {
    return QStringLiteral("Нет в аккаунте WhatsApp");
}
// Gives the rule for a template name: lower-case Latin letters, digits and underscore. A name with
// capitals or spaces does not follow it, and waNote adds that name and text must be the same in
// both systems.
QString CrmTexts::waNameHelp() const {
    return QStringLiteral("Как в WhatsApp Manager: строчные латинские буквы, цифры и _");
}
QString CrmTexts::waNote() const {
    return QStringLiteral(
        "В WhatsApp сообщение от ресторана уходит только шаблоном, который одобрила Meta. "
        "Зарегистрируйте шаблон в WhatsApp Manager и добавьте его сюда с тем же именем и текстом");
}
QString CrmTexts::waNotTemplate() const {
    return QStringLiteral("Не шаблон Meta, в WhatsApp не уйдёт");
}
QString CrmTexts::waPending() const {
    return QStringLiteral("На проверке у Meta");
}
QString CrmTexts::waRejected() const {
    return QStringLiteral("Meta не одобрила");
}
// States the two ways to write to a guest in WhatsApp: an approved template, or free text as a
// reply within 24 hours. That is why a campaign, which starts the conversation itself, needs a
// template.
QString CrmTexts::waTemplateHelp() const {
    return QStringLiteral(
        "Только шаблон, который одобрила Meta. Свободный текст в WhatsApp можно только ответом гостю в "
        "течение 24 часов");
}
// Each discount in an order keeps the version of the promotion it was made with, so editing a
// promotion means a new version and leaves accepted orders alone. versionNote tells the user the
// same.
QString CrmTexts::acceptedOrdersKeep() const {
    return QStringLiteral("Принятые заказы не меняются: у каждой скидки в заказе своя версия акции.");
}
QString CrmTexts::accrue() const {
    return QStringLiteral("Начислить");
}
QString CrmTexts::adjustReason() const {
    return QStringLiteral("Причина (сохранится в истории изменений)");
}
QString CrmTexts::allChannels() const {
    return QStringLiteral("все каналы, кроме заказов через посредника");
}
// An empty selection means all channels but with one exception: orders that come through an
// intermediary are covered only when the «Агрегатор» channel is picked. allChannels and
// allChannelsFact carry the same exception in short form, while channelsAllIfNone is the plain
// caption.
QString CrmTexts::allChannelsNote() const {
    return QStringLiteral(
        "Ничего не выбрано: все каналы. На заказы через посредника агрегаторов такая акция не "
        "действует, только акция с каналом «Агрегатор»");
}
QString CrmTexts::avgCheck() const {
    return QStringLiteral("Средний чек");
}
// The set takes one of each product, and at least two products have to be chosen; with a single
// one there would be no set to price.
QString CrmTexts::bundleNote() const {
    return QStringLiteral("По одному каждого; выберите не меньше двух");
}
QString CrmTexts::byCodeNote() const {
    return QStringLiteral("Гость получит акцию, только если введёт промокод.");
}
QString CrmTexts::channelsAllIfNone() const {
    return QStringLiteral("Каналы (ничего не выбрано: все)");
}
// Tells which items become free. With matching items at 900, 1200 and 1500 and one of them free,
// it is the 900 item, so the discount is the smallest one possible.
QString CrmTexts::cheapestFree() const {
    return QStringLiteral("Бесплатны самые дешёвые из подходящих позиций.");
}
// Promotions that share a group exclude each other within one order. This is narrower than
// exclusiveNote, which rules out every other promotion whatever its group.
QString CrmTexts::compatibilityGroupHelper() const {
    return QStringLiteral("Из одной группы на заказ одна акция");
}
// For conditions an empty group widens the promotion rather than switching it off: nothing chosen
// means no restriction. noLimit, usesTotal and perGuest follow the same reading for empty number
// fields.
QString CrmTexts::conditionsNote() const {
    return QStringLiteral("Когда акция срабатывает. Ничего не выбрано в группе: без ограничения.");
}
QString CrmTexts::createCodePromotionFirst() const {
    return QStringLiteral("Сначала создайте акцию «Только по промокоду»");
}
QString CrmTexts::discountPercent() const {
    return QStringLiteral("Скидка,\u00A0%");
}
QString CrmTexts::discountsColumn() const {
    return QStringLiteral("Скидки");
}
QString CrmTexts::economicsLater() const {
    return QStringLiteral("Экономика пока не посчитана");
}
QString CrmTexts::enterDiscount() const {
    return QStringLiteral("Укажите скидку");
}
QString CrmTexts::exclusiveNote() const {
    return QStringLiteral("С этой акцией другие акции к заказу не применяются");
}
QString CrmTexts::factBranches() const {
    return QStringLiteral("Филиалы");
}
QString CrmTexts::factDays() const {
    return QStringLiteral("Дни");
}
QString CrmTexts::factGroup() const {
    return QStringLiteral("Группа");
}
QString CrmTexts::fillRed() const {
    return QStringLiteral("Заполните поля, отмеченные красным");
}
QString CrmTexts::freeDelivery() const {
    return QStringLiteral("Доставка заказа бесплатна.");
}
QString CrmTexts::giftHelper() const {
    return QStringLiteral("Эта позиция в корзине станет бесплатной");
}
QString CrmTexts::grossProfit() const {
    return QStringLiteral("Валовая прибыль");
}
QString CrmTexts::groupChars() const {
    return QStringLiteral("Только буквы, цифры и пробелы");
}
QString CrmTexts::happyHours() const {
    return QStringLiteral("Для «счастливых часов» выберите дни и часы");
}
QString CrmTexts::hourRange() const {
    return QStringLiteral("от 0 до 23");
}
QString CrmTexts::nameRequired() const {
    return QStringLiteral("Напишите название");
}
QString CrmTexts::newVersion() const {
    return QStringLiteral("Новая версия");
}
QString CrmTexts::noLimit() const {
    return QStringLiteral("Пусто: без ограничения");
}
QString CrmTexts::noRules() const {
    return QStringLiteral("Правил нет: кешбэк не начисляется");
}
// The opening balance is entered once per card or account number. That makes the reference asked
// for by openingBonusRef the key that tells a repeated entry from a new one, so it cannot be
// treated as a free remark.
QString CrmTexts::openingBonusNote() const {
    return QStringLiteral(
        "Сколько бонусов было у гостя в прежней программе на день переноса. Вносится один раз на номер "
        "карты или счёта");
}
QString CrmTexts::openingBonusReason() const {
    return QStringLiteral("Откуда остаток, например «Перенос из iiko 14.12»");
}
QString CrmTexts::openingBonusRef() const {
    return QStringLiteral("Номер карты или счёта в старой системе");
}
QString CrmTexts::otherCategory() const {
    return QStringLiteral("другая");
}
QString CrmTexts::percentKind() const {
    return QStringLiteral("Процент");
}
QString CrmTexts::post() const {
    return QStringLiteral("Провести");
}
// A larger number goes first: a promotion with priority 10 is considered before one with 5. The
// direction is easy to assume the other way round, which is why the field has this helper.
QString CrmTexts::priorityHelper() const {
    return QStringLiteral("Чем больше число, тем раньше");
}
QString CrmTexts::priorityLabel() const {
    return QStringLiteral("Приоритет");
}
// Warns about visibility: without a promo code and without a segment, a promotion for the site
// channel is shown to any visitor. Adding either of the two is what takes it off the public page.
QString CrmTexts::publicNote() const {
    return QStringLiteral(
        "Без промокода и без сегмента акция для канала «Сайт» видна на странице «Акции» любому гостю.");
}
QString CrmTexts::ruleCode() const {
    return QStringLiteral("Код правила латинскими буквами, например BASE_5");
}
QString CrmTexts::statusColumn() const {
    return QStringLiteral("Статус");
}
QString CrmTexts::sumKind() const {
    return QStringLiteral("Сумма");
}
// Starts with a separator, since it is a suffix to put straight after a name or code. Used alone
// it would show a stray dot, and adding another separator before it would double the dot.
QString CrmTexts::switchedOff() const {
    return QStringLiteral(" · выключен");
}
QString CrmTexts::tabCampaigns() const {
    return QStringLiteral("Кампании");
}
// An empty field means no limit, so empty and 0 have to be told apart. usesTotalFact is the
// caption without the remark, for places where the value is only displayed.
QString CrmTexts::usesTotal() const {
    return QStringLiteral("Всего использований (пусто: без лимита)");
}
QString CrmTexts::versionNote() const {
    return QStringLiteral("Новая версия: принятые заказы остаются со своей версией.");
}
QString CrmTexts::weekdays() const {
    return QStringLiteral("Дни недели");
}
QString CrmTexts::wholeNumber() const {
    return QStringLiteral("Нужно целое число");
}
QString CrmTexts::wholeOrder() const {
    return QStringLiteral("Ничего не выбрано: весь заказ");
}
QString CrmTexts::writeOff() const {
    return QStringLiteral("Списать");
}

// Turns a segment code into its label. The codes are upper-case identifiers that stay out of
// sight: a code without an entry is shown as «Другой», so a new segment remains usable but
// nameless until it is added here and in segmentHint.
QString CrmTexts::segment(const QString& code) const {
    // A function-local static is built once, on the first call, and C++ guarantees that this
    // happens safely when threads race for it. Later calls only read the table. The other lookup
    // tables in this class are made the same way.
    static const TextMap labels{
        {QStringLiteral("NO_ORDERS"), QStringLiteral("Без заказов")},
        {QStringLiteral("NEW"), QStringLiteral("Новые")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Активные")},
        {QStringLiteral("SLEEPING"), QStringLiteral("Спящие")},
        {QStringLiteral("LOST"), QStringLiteral("Потерянные")},
        {QStringLiteral("VIP"), QStringLiteral("Особые гости")},
        {QStringLiteral("CHURN_RISK"), QStringLiteral("Риск ухода")},
        {QStringLiteral("PROMO_DEPENDENT"), QStringLiteral("Со скидкой")},
    };
    // value() yields an optional result, and value_or supplies the text when there is none. The
    // fallback keeps an unknown code from leaving an empty spot on the screen.
    return labels.value(code).value_or(QStringLiteral("Другой"));
}
// Explains the same eight codes as segment, one sentence each, and the two tables should keep
// equal sets of keys. If a code is added only to segment, its label appears with the general
// sentence about the calculation date.
QString CrmTexts::segmentHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("NO_ORDERS"), QStringLiteral("Клиенты с карточкой, но без единого заказа")},
        {QStringLiteral("NEW"), QStringLiteral("Клиенты, сделавшие первый заказ недавно")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Клиенты, которые заказывают в своём обычном ритме")},
        {QStringLiteral("SLEEPING"),
         QStringLiteral("Клиенты, которые не заказывали дольше своего обычного интервала")},
        {QStringLiteral("LOST"), QStringLiteral("Клиенты без заказов очень долго")},
        {QStringLiteral("VIP"), QStringLiteral("Клиенты с самой большой выручкой")},
        {QStringLiteral("CHURN_RISK"), QStringLiteral("Клиенты, которые начали заказывать реже")},
        {QStringLiteral("PROMO_DEPENDENT"),
         QStringLiteral("Клиенты, которые почти всегда заказывают со скидкой или акцией")},
    };
    return hints.value(code).value_or(QStringLiteral("Клиенты в этом сегменте на дату расчёта"));
}
// Labels the channel itself; consentGranted and consentRevoked put this label at the start of
// their lines, so a change here shows up there as well.
QString CrmTexts::contactChannel(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("SMS"), QStringLiteral("СМС")},
        {QStringLiteral("WHATSAPP"), QStringLiteral("WhatsApp")},
        {QStringLiteral("PUSH"), QStringLiteral("Уведомление в приложении")},
        {QStringLiteral("CALL"), QStringLiteral("Звонок")},
    };
    return labels.value(code).value_or(QStringLiteral("Другой канал"));
}
// Uses contactChannel for the first part, including its fallback: "SMS" gives «СМС: согласие
// дано», and a channel missing from that table gives «Другой канал: согласие дано».
QString CrmTexts::consentGranted(const QString& channel) const {
    return contactChannel(channel) + QStringLiteral(": согласие дано");
}
QString CrmTexts::consentRevoked(const QString& channel) const {
    return contactChannel(channel) + QStringLiteral(": согласие снято");
}
// The labels are lower-case phrases that answer where the consent was given, so they can follow a
// date or other text in a line. The fallback is lower case for the same reason.
QString CrmTexts::consentSource(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("POS"), QStringLiteral("на кассе")},
        {QStringLiteral("OPERATOR"), QStringLiteral("по телефону, оператор")},
        {QStringLiteral("WEB"), QStringLiteral("на сайте")},
        {QStringLiteral("APP"), QStringLiteral("в приложении")},
        {QStringLiteral("CRM"), QStringLiteral("вручную в карточке гостя")},
        {QStringLiteral("MERGE"), QStringLiteral("при объединении карточек")},
    };
    return labels.value(code).value_or(QStringLiteral("другой источник"));
}
// The kind of task as chosen for it. Some codes occur in other tables with other words: COMPLAINT
// is also in autoCause and noteKind, and CALL in contactChannel. Look a code up only through the
// method for its own field, or the label will come out in the wrong form.
QString CrmTexts::taskReason(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("CALL"), QStringLiteral("Позвонить")},
        {QStringLiteral("CHECK_PROBLEM"), QStringLiteral("Проверить проблему")},
        {QStringLiteral("VIP_CONTACT"), QStringLiteral("Связаться с особым гостем")},
        {QStringLiteral("COMPLAINT"), QStringLiteral("Жалоба")},
        {QStringLiteral("SERVICE_RECOVERY"), QStringLiteral("Сервисное восстановление")},
    };
    return labels.value(code).value_or(QStringLiteral("Другое"));
}
// Words the event behind a task as an action, each starting with «Связаться». The fallback is the
// bare action, so a task with an unknown cause still tells the employee what to do.
QString CrmTexts::autoCause(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("LATE_DELIVERY"), QStringLiteral("Связаться: опоздала доставка")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Связаться: заказ отменён")},
        {QStringLiteral("COMPLAINT"), QStringLiteral("Связаться: жалоба")},
        {QStringLiteral("LOW_RATING"), QStringLiteral("Связаться: низкая оценка")},
    };
    return labels.value(code).value_or(QStringLiteral("Связаться с гостем"));
}
// Labels are feminine to agree with «задача». The CANCELLED code has the same label in
// campaignStatus, as «кампания» is feminine too, but autoCause uses that code for an order and
// words it differently.
QString CrmTexts::taskStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Открыта")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("В работе")},
        {QStringLiteral("DONE"), QStringLiteral("Выполнена")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменена")},
    };
    return labels.value(code).value_or(QStringLiteral("Статус уточняется"));
}
// Two kinds of note have a name of their own. The rest, unknown codes included, are called simply
// «Заметка», so an ordinary note needs no entry in the table.
QString CrmTexts::noteKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("NO_SHOW"), QStringLiteral("Не забрал заказ")},
        {QStringLiteral("COMPLAINT"), QStringLiteral("Жалоба")},
    };
    return labels.value(code).value_or(QStringLiteral("Заметка"));
}
// Gives lower-case fragments that fit after the colon in alike: SAME_NAME becomes «одно имя», and
// alike turns it into «Похожи: одно имя».
QString CrmTexts::duplicateReason(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("SAME_NAME"), QStringLiteral("одно имя")},
        {QStringLiteral("PHONE_TYPO"), QStringLiteral("телефон отличается одной цифрой")},
        {QStringLiteral("SAME_ADDRESS"), QStringLiteral("общий адрес")},
    };
    return labels.value(code).value_or(QStringLiteral("другое"));
}
// Falls back to the code itself, unlike most lookups here. An import kind that has no label yet is
// therefore shown as its raw identifier instead of under a vague common name.
QString CrmTexts::guestImportKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("GUESTS"), QStringLiteral("Гости")},
        {QStringLiteral("GUEST_ORDERS"), QStringLiteral("История заказов")},
    };
    return labels.value(code).value_or(code);
}
// Says what will happen to a row. As in guestImportKind, an unlisted action is returned unchanged,
// so the row still shows which action it was given.
QString CrmTexts::importAction(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("CREATE"), QStringLiteral("Создать")},
        {QStringLiteral("UPDATE"), QStringLiteral("Обновить")},
        {QStringLiteral("UNCHANGED"), QStringLiteral("Без изменений")},
        {QStringLiteral("SKIP"), QStringLiteral("Пропустить")},
        {QStringLiteral("ERROR"), QStringLiteral("Ошибка")},
    };
    return labels.value(code).value_or(code);
}
// Explains what a file of the chosen kind has to contain. Only two descriptions exist, so the kind
// is tested once and not looked up in a table.
QString CrmTexts::guestImportAbout(const QString& kind) const {
    if (kind == QStringLiteral("GUESTS"))
        return QStringLiteral(
            "Телефон, имя, адреса, первый и последний заказ, число заказов и сумма. Дубли по "
            "телефону объединяются");
    // Reached for every kind other than GUESTS, not only for GUEST_ORDERS. A third import kind
    // would be described as order history until it gets a branch of its own above.
    return QStringLiteral(
        "Телефон, дата, сумма и состав заказа. Хранится архивом для карточки гостя, в отчёты не "
        "входит");
}

// The number on the page comes as an int and is formatted here, while the total is already text.
// With total "1 240", scope "CITY" and date "05.03" the line ends «из 1 240 гостей города · данные
// на 05.03».
QString CrmTexts::customersShown(int shown, const QString& total, const QString& scope,
                                 const QString& date) const {
    // Any scope other than NETWORK and CITY is worded as a branch, so a new level of scope would
    // be called «гостей филиала» until it is added to this chain.
    const QString scopeWords = scope == QStringLiteral("NETWORK") ? QStringLiteral("гостей сети")
                               : scope == QStringLiteral("CITY") ? QStringLiteral("гостей города")
                                                                 : QStringLiteral("гостей филиала");
    return QStringLiteral("Показано ") + textsCount(shown) + QStringLiteral(" из ") + total + u' ' +
           scopeWords + QStringLiteral(" · данные на ") + date;
}
// The noun stands before the colon in the genitive plural, which reads correctly with any number:
// «Заказов: 1» and «Заказов: 5». That is why this and the similar counters need no call to plural.
QString CrmTexts::ordersCount(const QString& count) const {
    return QStringLiteral("Заказов: ") + count;
}
QString CrmTexts::lastOrderOn(const QString& date) const {
    return QStringLiteral("последний ") + date;
}
// Begins with its own separator, to be appended to a line, and has a no-break space after «с» so
// that the one-letter preposition is not left hanging at the end of a row.
QString CrmTexts::guestSince(const QString& date) const {
    return QStringLiteral(" · гость с\u00A0") + date;
}
// Recency is optional because a guest without orders has no last order; «нет» then stands where
// the number of days would be. The frequency is printed as received, and crmCountForm reads the
// same text again to choose the form of «заказ».
QString CrmTexts::rfm(const std::optional<QString>& recency, const QString& frequency,
                      const QString& amount) const {
    return QStringLiteral("Давность ") + recency.value_or(QStringLiteral("нет")) +
           QStringLiteral(" дн. с последнего заказа · частота ") + frequency + u' ' +
           crmCountForm(frequency, QStringLiteral("заказ"), QStringLiteral("заказа"),
                        QStringLiteral("заказов")) +
           QStringLiteral(" · сумма ") + amount;
}
QString CrmTexts::consentSince(const QString& date) const {
    return QStringLiteral("согласие с ") + date;
}
// The acceptance may be recorded without a date. Without one the sentence ends after «политика»;
// with "01.02" it becomes «Принята политика от 01.02».
QString CrmTexts::policyAccepted(const std::optional<QString>& date) const {
    if (!date)
        return QStringLiteral("Принята политика");
    // Dereferencing is allowed only because the empty case has already returned above; keep this
    // order if more cases are added.
    return QStringLiteral("Принята политика от ") + *date;
}
QString CrmTexts::archiveCount(int count) const {
    return QStringLiteral("Всего заказов в архиве: ") + textsCount(count);
}
QString CrmTexts::archiveOrders(const QString& count) const {
    return QStringLiteral("заказов ") + count;
}
QString CrmTexts::archiveTotal(const QString& amount) const {
    return QStringLiteral("на ") + amount;
}
QString CrmTexts::archiveFirst(const QString& date) const {
    return QStringLiteral("первый ") + date;
}
QString CrmTexts::complaints(int count) const {
    return QStringLiteral("Жалоб: ") + textsCount(count);
}
QString CrmTexts::noShows(int count) const {
    return QStringLiteral("Не забрал заказ: ") + textsCount(count);
}
// Puts the date first and the reason after the colon. Both are always printed, so an empty reason
// would leave the line ending in a colon.
QString CrmTexts::hiddenOn(const QString& date, const QString& reason) const {
    return QStringLiteral("Скрыта ") + date + QStringLiteral(": ") + reason;
}
QString CrmTexts::showHidden(int count) const {
    return QStringLiteral("Показать скрытые (") + textsCount(count) + u')';
}
QString CrmTexts::taskDue(const QString& assignee, const QString& date) const {
    return assignee + QStringLiteral(" · до ") + date;
}
QString CrmTexts::result(const QString& result) const {
    return QStringLiteral("Результат: ") + result;
}
QString CrmTexts::alike(const QString& reasons) const {
    return QStringLiteral("Похожи: ") + reasons;
}
QString CrmTexts::duplicateSide(const QString& orders, const QString& date) const {
    return QStringLiteral("Заказов ") + orders + QStringLiteral(" · последний ") + date;
}
// The order of arguments carries the meaning: the first card stays and the second is poured into
// it. Passing them the other way round gives a correct sentence about the wrong card, and the user
// confirms the merge by this text.
QString CrmTexts::keepMerge(const QString& kept, const QString& merged) const {
    return QStringLiteral("Оставить ") + kept + QStringLiteral(", влить ") + merged;
}
QString CrmTexts::newDuplicates(const QString& count) const {
    return QStringLiteral("Новых вероятных дублей: ") + count;
}
// Joins the number and the matching form of «строка». It works from an int, so plural is called
// without the parsing that crmCountForm does. loadRows and moreRows build on this method.
QString CrmTexts::rows(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("строка"), QStringLiteral("строки"), QStringLiteral("строк"));
}
// The colon lets the count stay in the nominative that rows produces. Without it the verb would
// call for another case («загрузить 1 строку») and rows could not be reused.
QString CrmTexts::loadRows(int count) const {
    return QStringLiteral("Загрузить: ") + rows(count);
}
QString CrmTexts::moreRows(int count) const {
    return QStringLiteral("И ещё ") + rows(count) + QStringLiteral(": они загрузятся так же");
}
QString CrmTexts::rowError(const QString& row, const QString& errors) const {
    return QStringLiteral("Строка ") + row + QStringLiteral(": ") + errors;
}
QString CrmTexts::notLoaded(const QString& names) const {
    return QStringLiteral("Не загружаются: ") + names;
}
QString CrmTexts::notRecognised(int count) const {
    return QStringLiteral("не распознано: ") + textsCount(count);
}
// A full sentence for the result of a load: capital letter, three counts and a full stop.
// uploadCounts is the shorter form for a line in a list, with a small letter, no stop and no count
// of unchanged rows.
QString CrmTexts::loadedCounts(const QString& created, const QString& updated,
                               const QString& unchanged) const {
    return QStringLiteral("Создано ") + created + QStringLiteral(", обновлено ") + updated +
           QStringLiteral(", без изменений ") + unchanged + u'.';
}
QString CrmTexts::uploadCounts(const QString& created, const QString& updated) const {
    return QStringLiteral("создано ") + created + QStringLiteral(", обновлено ") + updated;
}
QString CrmTexts::uploadErrors(const QString& count) const {
    return QStringLiteral("Ошибок ") + count;
}
QString CrmTexts::dashboardPeriod(const QString& from, const QString& to, const QString& date) const {
    return QStringLiteral("Период с ") + from + QStringLiteral(" по ") + to +
           QStringLiteral(" · метрики на ") + date;
}
QString CrmTexts::ltvTitle(const QString& days) const {
    return QStringLiteral("Ценность клиента за ") + days + QStringLiteral(" дн.");
}
QString CrmTexts::ltvAbout(const QString& days) const {
    return QStringLiteral("Сколько выручки в среднем приносит один клиент за ") + days +
           QStringLiteral(" дн.");
}
// Margin and number of customers are shown beside each other so that the value can be judged by
// the size of the group behind it. Both come as finished text.
QString CrmTexts::ltvNote(const QString& margin, const QString& guests) const {
    return QStringLiteral("маржа ") + margin + QStringLiteral(" · клиентов ") + guests;
}
// Separates the two parts with an empty line made of newline characters. They show as a break in
// plain text; a widget that treats the string as rich text would collapse them into a space.
QString CrmTexts::howCounted(const QString& about, const QString& method) const {
    return about + QStringLiteral("\n\nКак считается: ") + method;
}
QString CrmTexts::ofTotal(const QString& part, const QString& whole) const {
    return part + QStringLiteral(" из ") + whole;
}
QString CrmTexts::avgCheckRow(const QString& segment, const QString& check, const QString& orders) const {
    return segment + QStringLiteral(": ") + check + QStringLiteral(" · заказов ") + orders;
}
// Gives a compact column heading: the letter followed directly by the number, with no space. The
// number is taken as passed, so whether counting starts from 0 or 1 is up to the caller.
QString CrmTexts::monthIndex(int n) const {
    return u'М' + textsCount(n);
}
QString CrmTexts::daysValue(const QString& days) const {
    return days + QStringLiteral(" дн.");
}
QString CrmTexts::archiveLast(const QString& date) const {
    return QStringLiteral("последний ") + date;
}
QString CrmTexts::policyOf(const QString& date) const {
    return QStringLiteral("политика от ") + date;
}
QString CrmTexts::dueDate(const QString& date) const {
    return QStringLiteral("Срок: ") + date;
}
QString CrmTexts::fileNotRead(const QString& name) const {
    return QStringLiteral("Файл «") + name + QStringLiteral("» не прочитан");
}
QString CrmTexts::headerRow(const QString& row) const {
    return QStringLiteral("заголовки в строке ") + row;
}
QString CrmTexts::row(const QString& row) const {
    return QStringLiteral("Строка ") + row;
}
QString CrmTexts::errorsInRows(int count) const {
    return QStringLiteral("Ошибки в строках: ") + textsCount(count);
}
// Speaks of the errors that did not fit above and points to the list below, so it makes sense only
// where such a list follows on the same screen.
QString CrmTexts::andMoreBelow(int count) const {
    return QStringLiteral("И ещё ") + textsCount(count) + QStringLiteral(": они в списке строк ниже");
}
QString CrmTexts::notLoadedErrors(const QString& count) const {
    return QStringLiteral("Не загружено строк с ошибками: ") + count + u'.';
}
QString CrmTexts::templateSaved(const QString& name) const {
    return QStringLiteral("Шаблон «") + name + QStringLiteral("» сохранён: заполните его и выберите файл");
}

// Labels the field of an audience condition. The keys are camelCase field names, not upper-case
// codes as in the tables above, and must be passed in that form. An unlisted field is called
// «Условие», the same word as conditionLabel.
QString CrmTexts::condition(const QString& field) const {
    static const TextMap labels{
        {QStringLiteral("city"), QStringLiteral("Основной город")},
        {QStringLiteral("daysSinceLastOrder"), QStringLiteral("Дней без заказа")},
        {QStringLiteral("ordersCount"), QStringLiteral("Количество заказов")},
        {QStringLiteral("revenue"), QStringLiteral("Выручка")},
        {QStringLiteral("avgCheck"), QStringLiteral("Средний чек")},
        {QStringLiteral("lastOrderDate"), QStringLiteral("Дата последнего заказа")},
        {QStringLiteral("channel"), QStringLiteral("Заказывал через")},
        {QStringLiteral("category"), QStringLiteral("Заказывал категорию")},
        {QStringLiteral("orderWeekday"), QStringLiteral("День недели заказа")},
        {QStringLiteral("orderHour"), QStringLiteral("Час заказа")},
        {QStringLiteral("usedDiscount"), QStringLiteral("Пользовался скидкой")},
        {QStringLiteral("systemSegment"), QStringLiteral("Системный сегмент")},
        {QStringLiteral("consent"), QStringLiteral("Согласие на канал")},
    };
    return labels.value(field).value_or(QStringLiteral("Условие"));
}
// The fallback is a real category here and not «other»: every code outside the three listed ones
// is shown as «Лояльность». A new kind of discount therefore needs its own entry, or it will be
// reported under loyalty.
QString CrmTexts::discountKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("MANUAL"), QStringLiteral("Ручная скидка")},
        {QStringLiteral("PROMOTION"), QStringLiteral("Акция")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Скидка агрегатора")},
    };
    return labels.value(code).value_or(QStringLiteral("Лояльность"));
}
// Tests for CONTROL alone; any other code is named as the treatment group. audienceGroup and
// campaignGroup start their lines with this label.
QString CrmTexts::group(const QString& code) const {
    return code == QStringLiteral("CONTROL") ? QStringLiteral("Контроль") : QStringLiteral("Воздействие");
}
// Builds one fragment such as «без согласия 5» from NO_CONSENT and "5". Any other reason is worded
// as the message limit. Several fragments can be joined and handed to excluded, which puts «Не
// попали: » in front.
QString CrmTexts::exclusion(const QString& reason, const QString& count) const {
    // The brackets around the choice are needed because + binds tighter than ?:. Without them the
    // space and the count would be attached to the second label only, and the first would be
    // returned without its number.
    return (reason == QStringLiteral("NO_CONSENT") ? QStringLiteral("без согласия")
                                                   : QStringLiteral("лимит сообщений")) +
           u' ' + count;
}
// The labels agree with «кампания», so they are feminine. An unknown status is shown as being
// clarified rather than as one of the known ones, which avoids claiming that something was sent or
// cancelled.
QString CrmTexts::campaignStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("SENDING"), QStringLiteral("Отправляется")},
        {QStringLiteral("SENT"), QStringLiteral("Отправлена")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменена")},
    };
    return labels.value(code).value_or(QStringLiteral("Статус уточняется"));
}
// A campaign may have no offer at all, and the fallback words exactly that. An unknown offer code
// gets the same text, so add new offers to the table before they are used.
QString CrmTexts::offer(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("PROMO_CODE"), QStringLiteral("Промокод")},
        {QStringLiteral("BONUS"), QStringLiteral("Бонусы")},
    };
    return labels.value(code).value_or(QStringLiteral("Без предложения"));
}
// Names what fills a template parameter. Everything outside the table counts as the user's own
// text, for which paramText and paramTextHelp have the caption and the hint.
QString CrmTexts::paramValue(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("NAME"), QStringLiteral("Имя гостя")},
        {QStringLiteral("BONUS"), QStringLiteral("Бонусы предложения")},
        {QStringLiteral("BALANCE"), QStringLiteral("Баланс бонусов")},
        {QStringLiteral("CODE"), QStringLiteral("Промокод")},
    };
    return labels.value(code).value_or(QStringLiteral("Свой текст"));
}
// Only SERVICE is worded as a service message; any other code is marketing. An unfamiliar kind
// thus falls on the side to which the advertising consent texts apply.
QString CrmTexts::templateKind(const QString& code) const {
    return code == QStringLiteral("SERVICE") ? QStringLiteral("Сервисное") : QStringLiteral("Маркетинговое");
}

QString CrmTexts::customersCount(const QString& size) const {
    return QStringLiteral("Клиентов: ") + size;
}
// The parameter hides the method of the same name, so this-> is needed to reach days(int). A plain
// days(days) would try to call the int and not compile.
QString CrmTexts::forDays(int days) const {
    return QStringLiteral("за ") + this->days(days);
}
// The forms go to plural in the order one, few, many: «день», «дня», «дней». Mixing up the order
// still compiles, since all three are strings, but gives wrong words.
QString CrmTexts::days(int days) const {
    return textsCount(days) + u' ' +
           plural(days, QStringLiteral("день"), QStringLiteral("дня"), QStringLiteral("дней"));
}
QString CrmTexts::dataAsOf(const QString& date) const {
    return QStringLiteral("данные на ") + date;
}
QString CrmTexts::audienceOf(const QString& name) const {
    return QStringLiteral("Аудитория: ") + name;
}
QString CrmTexts::audienceLine(const QString& date, const QString& treatment, const QString& control) const {
    return date + QStringLiteral(" · воздействие ") + treatment + QStringLiteral(" · контроль ") + control;
}
// The window may still be running, and then its results are not final; open adds that remark at
// the end. With "7", "12.05" and true the line is «Окно атрибуции 7 дн. до 12.05 (ещё идёт)», with
// false it stops after the date.
QString CrmTexts::attributionUntil(const QString& days, const QString& date, bool open) const {
    return QStringLiteral("Окно атрибуции ") + days + QStringLiteral(" дн. до ") + date +
           (open ? QStringLiteral(" (ещё идёт)") : QString());
}
// Takes the group as a code and everything else as finished text. The percent sign is added here,
// so conversion must come without one. this-> is required since the parameter group hides the
// method group.
QString CrmTexts::audienceGroup(const QString& group, const QString& guests, const QString& buyers,
                                const QString& conversion, const QString& revenue,
                                const QString& margin) const {
    return this->group(group) + QStringLiteral(": ") + guests + u' ' +
           crmCountForm(guests, QStringLiteral("клиент"), QStringLiteral("клиента"),
                        QStringLiteral("клиентов")) +
           QStringLiteral(", купили ") + buyers + QStringLiteral(" (") + conversion +
           QStringLiteral("%), выручка ") + revenue + QStringLiteral(", маржа ") + margin;
}
QString CrmTexts::excluded(const QString& list) const {
    return QStringLiteral("Не попали: ") + list;
}
// points is a difference between two conversion rates, so it is given in percentage points («п.
// п.») and not in percent: a rise from 10% to 12% is 2 points. Any sign has to be part of the text
// passed in.
QString CrmTexts::uplift(const QString& points, const QString& revenue) const {
    return QStringLiteral("Эффект против контроля: конверсия ") + points +
           QStringLiteral(" п. п., выручка на клиента ") + revenue;
}
// One group is written out in words, and other values, 0 included, go through the general form
// with a colon, which needs no agreement between number and noun.
QString CrmTexts::audienceSummaryGroups(int groups) const {
    if (groups == 1)
        return QStringLiteral("Одна группа");
    return QStringLiteral("Группы: ") + textsCount(groups);
}
QString CrmTexts::audienceSummaryPeople(int guests) const {
    return QStringLiteral("Выбрано гостей: ") + textsCount(guests);
}
// Builds the list of manual changes and leaves out those that did not happen. With 2 added and 1
// removed both parts appear with a comma between them; with nothing removed only the first is
// left, without a trailing comma.
QString CrmTexts::_handParts(int added, int removed, const QString& addedWord, const QString& removedWord) {
    QStringList parts;
    if (added > 0)
        parts.append(addedWord + textsCount(added));
    if (removed > 0)
        parts.append(removedWord + textsCount(removed));
    // Joining puts the comma only between existing parts. If neither count is above zero the list
    // is empty and so is the result, so the caller can test for an empty string to drop the line.
    return parts.join(QStringLiteral(", "));
}
// Supplies the words for _handParts. Each ends with a space because the count is attached to it
// directly.
QString CrmTexts::audienceSummaryHand(int added, int removed) const {
    return _handParts(added, removed, QStringLiteral("добавлено "), QStringLiteral("убрано "));
}
QString CrmTexts::audienceAddedCount(int count) const {
    return QStringLiteral("Добавлено вручную: ") + textsCount(count);
}
QString CrmTexts::audienceWillReceive(int count) const {
    return QStringLiteral("Получат: ") + textsCount(count);
}
QString CrmTexts::audienceWontReceive(int count) const {
    return QStringLiteral("Не получат: ") + textsCount(count);
}
// Passes the count on to audienceWillReceive, so the total for hand-picked people and the one for
// groups keep the same wording. peopleWontReceive does the same with audienceWontReceive; edit the
// text there.
QString CrmTexts::peopleWillReceive(int count) const {
    return audienceWillReceive(count);
}
QString CrmTexts::peopleWontReceive(int count) const {
    return audienceWontReceive(count);
}
// This is a part of the audienceWillReceive total and not an addition to it, as «из них» says.
// Adding the two numbers would count these guests twice.
QString CrmTexts::audienceLater(int count) const {
    return QStringLiteral("Из них позже, в начале разрешённого времени: ") + textsCount(count);
}
// These guests belong to the audience but are deliberately sent nothing, so that the effect can be
// measured against them. They should not be mistaken for people left out for lack of consent.
QString CrmTexts::audienceControl(int count) const {
    return QStringLiteral("Контрольная группа, ей не отправим: ") + textsCount(count);
}
QString CrmTexts::audienceNoConsent(int count) const {
    return QStringLiteral("нет согласия на рекламу: ") + textsCount(count);
}
QString CrmTexts::audienceTooOften(int count) const {
    return QStringLiteral("им уже писали слишком часто: ") + textsCount(count);
}
QString CrmTexts::audienceRemovedByYou(int count) const {
    return QStringLiteral("вы убрали: ") + textsCount(count);
}
QString CrmTexts::campaignLine(const QString& treatment, const QString& control, const QString& offer) const {
    return QStringLiteral("Получат ") + treatment + QStringLiteral(" · контроль ") + control +
           QStringLiteral(" · ") + offer;
}
// Starts with a space so that it can follow the name of the offer directly: after «Бонусы», "500"
// and "30" give «Бонусы 500 на 30 дн.».
QString CrmTexts::campaignBonus(const QString& amount, const QString& days) const {
    return u' ' + amount + QStringLiteral(" на ") + days + QStringLiteral(" дн.");
}
QString CrmTexts::campaignAudience(const QString& treatment, const QString& control) const {
    return QStringLiteral("Аудитория: ") + treatment + QStringLiteral(" получат, ") + control +
           QStringLiteral(" в контрольной группе");
}
QString CrmTexts::campaignSent(const QString& sent, const QString& deferred, const QString& skipped) const {
    return QStringLiteral("Отправлено ") + sent + QStringLiteral(", отложено ") + deferred +
           QStringLiteral(", пропущено ") + skipped;
}
QString CrmTexts::campaignAttribution(const QString& days, const QString& date) const {
    return QStringLiteral("Окно атрибуции ") + days + QStringLiteral(" дн., до ") + date;
}
// Like audienceGroup it takes a group code and calls the method through this->, but it stops after
// the number of customers. The figures for the group come separately from campaignGroupLine.
QString CrmTexts::campaignGroup(const QString& group, const QString& guests) const {
    return this->group(group) + QStringLiteral(" · ") + guests + u' ' +
           crmCountForm(guests, QStringLiteral("клиент"), QStringLiteral("клиента"),
                        QStringLiteral("клиентов"));
}
// Pairs each label with the value at the same index. The loop runs over the eight values, so
// labels must have at least eight entries: reading past the end of a QStringList is not allowed,
// and nothing here checks the length.
QString CrmTexts::_recordLine(const CampaignGroupFigures& f, const QStringList& labels) {
    // The order of this list fixes the order of the figures on the line. Adding or moving a field
    // means doing the same in the label list of campaignGroupLine, otherwise a number appears
    // under another caption.
    const QStringList values{f.buyers,   f.orders,       f.revenue,      f.grossProfit,
                             f.avgCheck, f.repeatBuyers, f.discountCost, f.redeemedBonus};
    QString out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out += labels[i] + values[i];
    return out;
}
QString CrmTexts::campaignGroupLine(const CampaignGroupFigures& figures) const {
    // Every label after the first brings its own « · » separator and each ends with a space, so
    // _recordLine can join them without adding anything. A new first label would have to give up
    // the separator.
    return _recordLine(figures, {QStringLiteral("Купили "), QStringLiteral(" · заказов "),
                                 QStringLiteral(" · выручка "), QStringLiteral(" · валовая прибыль "),
                                 QStringLiteral(" · средний чек "), QStringLiteral(" · повторно "),
                                 QStringLiteral(" · скидки "), QStringLiteral(" · бонусами ")});
}
// Works as _recordLine does, but over the seven message counters, and with the same condition that
// labels is at least as long as values.
QString CrmTexts::_messageCounts(const CampaignMessageFigures& c, const QStringList& labels) {
    const QStringList values{c.sent, c.delivered, c.opened, c.clicked, c.deferred, c.skipped, c.failed};
    QString out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out += labels[i] + values[i];
    return out;
}
QString CrmTexts::campaignMessages(const CampaignMessageFigures& counts) const {
    // Keeps the order sent, delivered, opened, clicked, deferred, skipped, failed, matching the
    // values in _messageCounts. The wording «Сообщения:» is part of the first label and therefore
    // appears once.
    return _messageCounts(counts, {QStringLiteral("Сообщения: отправлено "), QStringLiteral(" · доставлено "),
                                   QStringLiteral(" · открыто "), QStringLiteral(" · переходов "),
                                   QStringLiteral(" · отложено "), QStringLiteral(" · пропущено "),
                                   QStringLiteral(" · ошибок ")});
}
QString CrmTexts::conversionUplift(const QString& points) const {
    return QStringLiteral("Эффект на конверсию: ") + points + QStringLiteral(" п. п.");
}
QString CrmTexts::stopCampaign(const QString& name) const {
    return QStringLiteral("Остановить «") + name + u'»';
}
QString CrmTexts::switchOffTemplate(const QString& name) const {
    return QStringLiteral("Выключить шаблон «") + name + u'»';
}
// Shows the slot in double braces as it appears in the template, so slot 1 is meant for {{1}}.
// Slots are numbered from 1 in waBodyHelp, so a zero-based index has to be raised by one before
// the call.
QString CrmTexts::param(int slot) const {
    return QStringLiteral("Параметр {{") + textsCount(slot) + QStringLiteral("}}");
}
QString CrmTexts::valueSlot(int slot) const {
    return QStringLiteral("Значение ") + textsCount(slot);
}
// With loyalty switched off the tokens for bonuses and balance are left out, since there would be
// nothing to put in their place. Name and promo code are offered in both cases.
QString CrmTexts::tokensHelp(bool loyaltyOn) const {
    return loyaltyOn ? QStringLiteral("Подстановки: {имя}, {бонусы}, {баланс}, {промокод}")
                     : QStringLiteral("Подстановки: {имя}, {промокод}");
}

// Labels the type of promotion. The «2+1» in the N_PLUS_M entry is a fixed illustration; the
// actual numbers of a promotion are worded by nPlusM.
QString CrmTexts::mechanic(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("PERCENT"), QStringLiteral("Скидка\u00A0%")},
        {QStringLiteral("FIXED"), QStringLiteral("Скидка суммой")},
        {QStringLiteral("N_PLUS_M"), QStringLiteral("Подарок за количество (2+1)")},
        {QStringLiteral("GIFT"), QStringLiteral("Подарок")},
        {QStringLiteral("FREE_DELIVERY"), QStringLiteral("Бесплатная доставка")},
        {QStringLiteral("THRESHOLD"), QStringLiteral("Скидка от суммы")},
        {QStringLiteral("BUNDLE"), QStringLiteral("Набор / комбо")},
    };
    return labels.value(code).value_or(QStringLiteral("Акция"));
}
// There is no entry for the finished phase: whatever is neither running nor planned is shown as
// ended. A new phase, such as a pause, would read «Закончилась» until added.
QString CrmTexts::phase(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("running"), QStringLiteral("Идёт")},
        {QStringLiteral("planned"), QStringLiteral("Запланирована")},
    };
    return labels.value(code).value_or(QStringLiteral("Закончилась"));
}
// The plural counterpart of phase, for a filter over many promotions. An absent code means that no
// filter is set and is a different case from an unknown code, which is worded as finished.
QString CrmTexts::phaseFilter(const std::optional<QString>& code) const {
    if (!code)
        return QStringLiteral("Все");
    // The empty case has returned above, so the code can be dereferenced below. The table is kept
    // apart from the one in phase because the verbs there are singular.
    static const TextMap labels{
        {QStringLiteral("running"), QStringLiteral("Идут")},
        {QStringLiteral("planned"), QStringLiteral("Запланированы")},
    };
    return labels.value(*code).value_or(QStringLiteral("Закончились"));
}
// Returns a phrase beginning with «за» that fits into the methods taking a period: "month" gives
// «за этот месяц», and economics turns it into «Экономика за этот месяц». Any unlisted code means
// the whole time.
QString CrmTexts::economicsPeriod(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("month"), QStringLiteral("за этот месяц")},
        {QStringLiteral("previousMonth"), QStringLiteral("за прошлый месяц")},
    };
    return labels.value(code).value_or(QStringLiteral("за всё время"));
}
// Names the kind of movement on a bonus account, while txSource says where it came from. The two
// are looked up separately, so one type can appear with different sources.
QString CrmTexts::txType(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("EARN"), QStringLiteral("Начисление")},
        {QStringLiteral("SPEND"), QStringLiteral("Списание")},
        {QStringLiteral("EXPIRE"), QStringLiteral("Сгорание")},
        {QStringLiteral("ADJUSTMENT"), QStringLiteral("Корректировка")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно")},
        {QStringLiteral("OPENING"), QStringLiteral("Перенос остатка")},
    };
    return labels.value(code).value_or(QStringLiteral("Операция"));
}
// Lower case throughout, to be read after the label of txType. MERGE also exists in consentSource
// with another phrase, so the two tables cannot be combined.
QString CrmTexts::txSource(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("ORDER"), QStringLiteral("заказ")},
        {QStringLiteral("REFUND"), QStringLiteral("возврат")},
        {QStringLiteral("CAMPAIGN"), QStringLiteral("кампания")},
        {QStringLiteral("ADMIN"), QStringLiteral("вручную")},
        {QStringLiteral("MIGRATION"), QStringLiteral("Foodpicasso")},
        {QStringLiteral("MERGE"), QStringLiteral("объединение")},
        {QStringLiteral("SYSTEM"), QStringLiteral("система")},
    };
    return labels.value(code).value_or(QStringLiteral("другое"));
}
QString CrmTexts::yes(bool value) const {
    return value ? QStringLiteral("да") : QStringLiteral("нет");
}

// Adds the percent sign itself, after a no-break space, so the argument must be the bare number:
// "15" gives a discount of 15 %. amountOff has no unit of its own and expects the currency to be
// in its argument.
QString CrmTexts::percentOff(const QString& percent) const {
    return QStringLiteral("Скидка ") + percent + QStringLiteral("\u00A0%");
}
QString CrmTexts::amountOff(const QString& amount) const {
    return QStringLiteral("Скидка ") + amount;
}
// n is the quantity bought and m the quantity given free, as in the captions buyN and getMFree:
// "2" and "1" read 2+1.
QString CrmTexts::nPlusM(const QString& n, const QString& m) const {
    return QStringLiteral("Подарок за количество ") + n + u'+' + m;
}
QString CrmTexts::fromSum(const QString& amount) const {
    return QStringLiteral("от ") + amount;
}
QString CrmTexts::categoriesCount(int count) const {
    return QStringLiteral("категорий: ") + textsCount(count);
}
QString CrmTexts::groupNamed(const QString& group) const {
    return QStringLiteral("группа ") + group;
}
QString CrmTexts::priority(const QString& priority) const {
    return QStringLiteral("приоритет ") + priority;
}
QString CrmTexts::segmentQuoted(const QString& label) const {
    return QStringLiteral("сегмент «") + label + u'»';
}
// An open-ended promotion has no end date, and then only the start is printed: «с 01.05». With an
// end it becomes «с 01.05 по 31.05». The result can serve as the period argument of versionPeriod.
QString CrmTexts::period(const QString& from, const std::optional<QString>& to) const {
    // The brackets keep the choice apart from the text before it, since + binds tighter than ?:.
    // The empty QString gives both branches the same type and adds nothing to the line.
    return QStringLiteral("с ") + from + (to ? QStringLiteral(" по ") + *to : QString());
}
QString CrmTexts::sourceVersion(const QString& name, int version) const {
    return u'«' + name + QStringLiteral("» · версия ") + textsCount(version);
}
QString CrmTexts::versionPeriod(const QString& version, const QString& period) const {
    return QStringLiteral("Версия ") + version + QStringLiteral(" · ") + period;
}
QString CrmTexts::economics(const QString& period) const {
    return QStringLiteral("Экономика ") + period;
}
QString CrmTexts::discountsFor(const QString& period) const {
    return QStringLiteral("Скидки ") + period;
}
QString CrmTexts::discountsValue(const QString& amount) const {
    return QStringLiteral("Скидки: ") + amount;
}
// The period goes in the middle of the sentence, so it has to be a phrase such as those of
// economicsPeriod, in lower case and with its preposition.
QString CrmTexts::promotionsSummary(const QString& period, const QString& total,
                                    const QString& orders) const {
    return QStringLiteral("Скидки по акциям ") + period + QStringLiteral(": ") + total +
           QStringLiteral(" · заказов с акцией ") + orders;
}
QString CrmTexts::archiveNamed(const QString& name) const {
    return QStringLiteral("Завершить: ") + name;
}
QString CrmTexts::toArchiveNamed(const QString& name) const {
    return QStringLiteral("В архив: ") + name;
}
QString CrmTexts::ruleVersion(const QString& version, const QString& date) const {
    return QStringLiteral("Версия ") + version + QStringLiteral(" с ") + date;
}
// Three optional limits are treated in two ways. A missing total or end date is simply left out,
// while a missing limit per customer is spelled out as «без лимита». With "3", total "10", no
// guest limit and "31.12" the line is «Использован 3 из 10 · на клиента без лимита · до 31.12».
QString CrmTexts::codeUses(const QString& used, const std::optional<QString>& total,
                           const std::optional<QString>& perGuest,
                           const std::optional<QString>& until) const {
    return QStringLiteral("Использован ") + used + (total ? QStringLiteral(" из ") + *total : QString()) +
           QStringLiteral(" · на клиента ") + perGuest.value_or(QStringLiteral("без лимита")) +
           (until ? QStringLiteral(" · до ") + *until : QString());
}
QString CrmTexts::codesCreated(int count) const {
    return QStringLiteral("Создано кодов: ") + textsCount(count);
}
QString CrmTexts::switchOffCode(const QString& code) const {
    return QStringLiteral("Выключить ") + code;
}
// The two figures can differ, since part of the balance may not be open to spending at the moment.
// The first is the whole amount, the second what can be used.
QString CrmTexts::balance(const QString& balance, const QString& available) const {
    return QStringLiteral("Баланс ") + balance + QStringLiteral(" · доступно ") + available;
}
QString CrmTexts::expires(const QString& amount, const QString& date) const {
    return QStringLiteral("Сгорит ") + amount + u' ' + date;
}
// This is the question before a step that cannot be taken back once messages have left, so it
// repeats both the name of the campaign and the number of recipients. The treatment count excludes
// the control group.
QString CrmTexts::sendCampaignQuestion(const QString& name, const QString& treatment) const {
    return QStringLiteral("Отправить «") + name + QStringLiteral("»? Сообщение получат гостей: ") + treatment;
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString CrmTexts::allGuests() const {
    return QStringLiteral("Все гости");
}
QString CrmTexts::assignee() const {
    return QStringLiteral("Ответственный");
}
QString CrmTexts::differentPeople() const {
    return QStringLiteral("Разные люди");
}
QString CrmTexts::differentPeopleTitle() const {
    return QStringLiteral("Это разные клиенты");
}
QString CrmTexts::dontLoad() const {
    return QStringLiteral("Не загружать");
}
QString CrmTexts::editBirthDate() const {
    return QStringLiteral("Изменить дату рождения");
}
QString CrmTexts::factAvgCheck() const {
    return QStringLiteral("Средний чек");
}
QString CrmTexts::factBranch() const {
    return QStringLiteral("Филиал");
}
QString CrmTexts::factChannel() const {
    return QStringLiteral("Канал");
}
QString CrmTexts::factCity() const {
    return QStringLiteral("Город");
}
QString CrmTexts::factLastOrder() const {
    return QStringLiteral("Последний заказ");
}
QString CrmTexts::factOrders() const {
    return QStringLiteral("Заказов");
}
QString CrmTexts::factRevenue() const {
    return QStringLiteral("Выручка");
}
QString CrmTexts::favoriteAddons() const {
    return QStringLiteral("Любимые добавки");
}
QString CrmTexts::favoriteItems() const {
    return QStringLiteral("Любимые блюда");
}
QString CrmTexts::fileSource() const {
    return QStringLiteral("Откуда файл");
}
QString CrmTexts::findDuplicates() const {
    return QStringLiteral("Найти дубли");
}
// Left and right refer to the position of the cards on the screen, so the layout and the action
// behind each button must keep the same order. keepMerge names the cards instead and does not
// depend on their position.
QString CrmTexts::keepLeft() const {
    return QStringLiteral("Оставить левую");
}
QString CrmTexts::keepRight() const {
    return QStringLiteral("Оставить правую");
}
QString CrmTexts::noDuplicates() const {
    return QStringLiteral("Вероятных дублей нет");
}
QString CrmTexts::otherSystem() const {
    return QStringLiteral("Другая система");
}
// Same word as recount, held in a separate literal. The same goes for addBonus and accrue,
// deductBonus and writeOff, and postLabel and post: changing one of a pair does not change the
// other.
QString CrmTexts::recalculate() const {
    return QStringLiteral("Пересчитать");
}
QString CrmTexts::saveBirthDate() const {
    return QStringLiteral("Сохранить дату");
}
QString CrmTexts::taskReasonLabel() const {
    return QStringLiteral("Причина");
}
QString CrmTexts::tasksSection() const {
    return QStringLiteral("Задачи по гостю");
}
QString CrmTexts::whatColumn() const {
    return QStringLiteral("Что в колонке");
}
QString CrmTexts::add() const {
    return QStringLiteral("Добавить");
}
QString CrmTexts::audienceAddTitle() const {
    return QStringLiteral("Добавить людей к группам");
}
QString CrmTexts::audienceAll() const {
    return QStringLiteral("Всем гостям");
}
// Names the audience with its limit included: all guests who have given consent. audienceAll is
// the shorter choice without that remark, so this one suits places where the resulting number is
// explained.
QString CrmTexts::audienceAllGuests() const {
    return QStringLiteral("Все гости с согласием");
}
QString CrmTexts::audienceCounting() const {
    return QStringLiteral("Считаем");
}
QString CrmTexts::audienceEmptyList() const {
    return QStringLiteral("Никого");
}
QString CrmTexts::audienceFind() const {
    return QStringLiteral("Имя или телефон гостя");
}
QString CrmTexts::audienceGroups() const {
    return QStringLiteral("Группы");
}
QString CrmTexts::audienceManual() const {
    return QStringLiteral("добавлен вручную");
}
QString CrmTexts::audiencePeople() const {
    return QStringLiteral("Выбрать людей");
}
QString CrmTexts::audiencePickPeopleTitle() const {
    return QStringLiteral("Кому отправить: найдите гостей");
}
QString CrmTexts::audienceTitle() const {
    return QStringLiteral("Кому отправить");
}
QString CrmTexts::buildAudience() const {
    return QStringLiteral("Собрать аудиторию");
}
QString CrmTexts::campaign() const {
    return QStringLiteral("Кампания");
}
QString CrmTexts::conditionLabel() const {
    return QStringLiteral("Условие");
}
QString CrmTexts::done() const {
    return QStringLiteral("Готово");
}
QString CrmTexts::kind() const {
    return QStringLiteral("Вид");
}
QString CrmTexts::markApproved() const {
    return QStringLiteral("Отметить одобрение");
}
QString CrmTexts::messageTemplate() const {
    return QStringLiteral("Шаблон сообщения");
}
QString CrmTexts::noCampaigns() const {
    return QStringLiteral("Кампаний нет");
}
QString CrmTexts::noTemplates() const {
    return QStringLiteral("Шаблонов нет");
}
QString CrmTexts::offerLabel() const {
    return QStringLiteral("Предложение");
}
QString CrmTexts::ownText() const {
    return QStringLiteral("Свой текст");
}
QString CrmTexts::paramText() const {
    return QStringLiteral("Текст параметра");
}
QString CrmTexts::pick() const {
    return QStringLiteral("Выбрать");
}
QString CrmTexts::promoCode() const {
    return QStringLiteral("Промокод");
}
QString CrmTexts::pushTitle() const {
    return QStringLiteral("Заголовок уведомления");
}
QString CrmTexts::removeCondition() const {
    return QStringLiteral("Убрать условие");
}
QString CrmTexts::send() const {
    return QStringLiteral("Отправить");
}
QString CrmTexts::stop() const {
    return QStringLiteral("Остановить");
}
QString CrmTexts::templateLabel() const {
    return QStringLiteral("Шаблон");
}
QString CrmTexts::templateText() const {
    return QStringLiteral("Текст шаблона");
}
QString CrmTexts::text() const {
    return QStringLiteral("Текст");
}
QString CrmTexts::toWhom() const {
    return QStringLiteral("Кому");
}
QString CrmTexts::waBodyKk() const {
    return QStringLiteral("Текст на казахском");
}
QString CrmTexts::waBodyRu() const {
    return QStringLiteral("Текст на русском");
}
QString CrmTexts::waName() const {
    return QStringLiteral("Название в WhatsApp Manager");
}
// The word «Промокод» is returned by several methods, among them promoCode, factCode and
// promoCodeTitle. They serve different places, so each can be reworded alone, and a change of the
// term has to be made in each.
QString CrmTexts::addPromoCode() const {
    return QStringLiteral("Промокод");
}
QString CrmTexts::allChannelsFact() const {
    return QStringLiteral("все, кроме заказов через посредника");
}
QString CrmTexts::allLower() const {
    return QStringLiteral("все");
}
QString CrmTexts::allowed() const {
    return QStringLiteral("можно");
}
QString CrmTexts::banner() const {
    return QStringLiteral("Баннер");
}
QString CrmTexts::batch() const {
    return QStringLiteral("Пачка одноразовых");
}
QString CrmTexts::bonusAmount() const {
    return QStringLiteral("Бонусов");
}
QString CrmTexts::bonuses() const {
    return QStringLiteral("Бонусы");
}
QString CrmTexts::bonusPerOrder() const {
    return QStringLiteral("Бонусов за заказ");
}
QString CrmTexts::bonusSpend() const {
    return QStringLiteral("Оплата бонусами");
}
QString CrmTexts::bonusSwitch() const {
    return QStringLiteral("Можно оплатить бонусами");
}
// The currency sign is part of the caption, so the field takes a bare amount in tenge.
// discountTenge, fromOrderTenge and minCheck are built the same way; a second currency would
// require changing these texts and not only the number format.
QString CrmTexts::bundlePrice() const {
    return QStringLiteral("Цена набора, ₸");
}
QString CrmTexts::bundleProducts() const {
    return QStringLiteral("Товары набора");
}
QString CrmTexts::buyN() const {
    return QStringLiteral("Купи N");
}
QString CrmTexts::byCode() const {
    return QStringLiteral("по промокоду");
}
QString CrmTexts::cashbackRule() const {
    return QStringLiteral("Правило кешбэка");
}
QString CrmTexts::categories() const {
    return QStringLiteral("Категории");
}
QString CrmTexts::channels() const {
    return QStringLiteral("Каналы");
}
QString CrmTexts::chooseGift() const {
    return QStringLiteral("Выберите подарок");
}
QString CrmTexts::code() const {
    return QStringLiteral("Код");
}
QString CrmTexts::codeNeeded() const {
    return QStringLiteral("Нужен промокод");
}
QString CrmTexts::codeNotNeeded() const {
    return QStringLiteral("Без промокода");
}
QString CrmTexts::codesCount() const {
    return QStringLiteral("Сколько кодов");
}
QString CrmTexts::compatibility() const {
    return QStringLiteral("Совместимость");
}
QString CrmTexts::compatibilityGroup() const {
    return QStringLiteral("Группа совместимости");
}
// Introduces the choice between compatibleWithOthers, onlyOne and a shared group, whose
// consequences are given in exclusiveNote and compatibilityGroupHelper.
QString CrmTexts::compatibilityNote() const {
    return QStringLiteral("Как акция сочетается с другими акциями и скидками.");
}
QString CrmTexts::compatibleWithOthers() const {
    return QStringLiteral("Совместима с другими акциями");
}
QString CrmTexts::conditions() const {
    return QStringLiteral("Условия");
}
QString CrmTexts::create() const {
    return QStringLiteral("Создать");
}
QString CrmTexts::discountCost() const {
    return QStringLiteral("Стоимость скидок");
}
QString CrmTexts::discountTenge() const {
    return QStringLiteral("Скидка, ₸");
}
QString CrmTexts::factCode() const {
    return QStringLiteral("Промокод");
}
QString CrmTexts::factHours() const {
    return QStringLiteral("Часы");
}
// Has no currency sign, unlike minCheck: that one captions an input for a bare number, this one
// stands beside a finished value that has to bring its own sign.
QString CrmTexts::factMinCheck() const {
    return QStringLiteral("Минимальный чек");
}
QString CrmTexts::factPriority() const {
    return QStringLiteral("Приоритет");
}
QString CrmTexts::factSegment() const {
    return QStringLiteral("Сегмент гостей");
}
QString CrmTexts::finish() const {
    return QStringLiteral("Завершить");
}
QString CrmTexts::fromHour() const {
    return QStringLiteral("С часа");
}
// Marks the order sum as optional, so leaving it empty is a valid choice. fromOrderTenge is the
// caption without that remark and names the currency.
QString CrmTexts::fromOrderSum() const {
    return QStringLiteral("От суммы заказа (необязательно)");
}
QString CrmTexts::fromOrderTenge() const {
    return QStringLiteral("От суммы заказа, ₸");
}
QString CrmTexts::getMFree() const {
    return QStringLiteral("Получи M бесплатно");
}
QString CrmTexts::gift() const {
    return QStringLiteral("Подарок");
}
QString CrmTexts::guestSegment() const {
    return QStringLiteral("Сегмент гостей");
}
QString CrmTexts::addBonus() const {
    return QStringLiteral("Начислить");
}
QString CrmTexts::campaigns() const {
    return QStringLiteral("Кампании");
}
QString CrmTexts::deductBonus() const {
    return QStringLiteral("Списать");
}
QString CrmTexts::postLabel() const {
    return QStringLiteral("Провести");
}
QString CrmTexts::bonusPosted() const {
    return QStringLiteral("Бонусы проведены");
}
QString CrmTexts::manualBonusTitle() const {
    return QStringLiteral("Бонусы вручную");
}
QString CrmTexts::manually() const {
    return QStringLiteral("Вручную");
}
QString CrmTexts::mechanicLabel() const {
    return QStringLiteral("Механика");
}
QString CrmTexts::minCheck() const {
    return QStringLiteral("Минимальный чек, ₸");
}
QString CrmTexts::newPromotion() const {
    return QStringLiteral("Новая акция");
}
QString CrmTexts::newPromotionVersion() const {
    return QStringLiteral("Новая версия акции");
}
QString CrmTexts::templateCreated() const {
    return QStringLiteral("Шаблон создан");
}
QString CrmTexts::approvalMarked() const {
    return QStringLiteral("Одобрение отмечено");
}
QString CrmTexts::templateSwitchedOff() const {
    return QStringLiteral("Шаблон выключен");
}
QString CrmTexts::codeSwitchedOff() const {
    return QStringLiteral("Промокод выключен");
}
QString CrmTexts::noCodes() const {
    return QStringLiteral("Промокодов нет");
}
QString CrmTexts::noPromotions() const {
    return QStringLiteral("Акций нет");
}
QString CrmTexts::notAllowed() const {
    return QStringLiteral("нельзя");
}
QString CrmTexts::oneCode() const {
    return QStringLiteral("Один код");
}
QString CrmTexts::onlyByCode() const {
    return QStringLiteral("Только по промокоду");
}
QString CrmTexts::onlyOne() const {
    return QStringLiteral("Только одна");
}
QString CrmTexts::openingBonus() const {
    return QStringLiteral("Остаток из старой системы");
}
QString CrmTexts::ordersWithPromotion() const {
    return QStringLiteral("Заказов с акцией");
}
QString CrmTexts::otherBranch() const {
    return QStringLiteral("другой филиал");
}
QString CrmTexts::percentOfOrder() const {
    return QStringLiteral("Процент от заказа");
}
QString CrmTexts::perCustomer() const {
    return QStringLiteral("Раз на клиента");
}
// Says what an empty field means, no limit, and so belongs to an input. perCustomer and
// timesPerGuest word the same limit without that explanation.
QString CrmTexts::perGuest() const {
    return QStringLiteral("Раз на гостя (пусто: без лимита)");
}
QString CrmTexts::promoCodesUsed() const {
    return QStringLiteral("Использовано промокодов");
}
QString CrmTexts::promoCodeTitle() const {
    return QStringLiteral("Промокод");
}
QString CrmTexts::promotion() const {
    return QStringLiteral("Акция");
}
QString CrmTexts::promotionNote() const {
    return QStringLiteral("Как её увидят кассир, гость и отчёты.");
}
QString CrmTexts::rule() const {
    return QStringLiteral("Правило");
}
QString CrmTexts::saveVersion() const {
    return QStringLiteral("Сохранить версию");
}
QString CrmTexts::switchOff() const {
    return QStringLiteral("Выключить");
}
QString CrmTexts::tabProgram() const {
    return QStringLiteral("Программа");
}
QString CrmTexts::tabPromoCodes() const {
    return QStringLiteral("Промокоды");
}
QString CrmTexts::tabPromotions() const {
    return QStringLiteral("Акции");
}
QString CrmTexts::tabTemplates() const {
    return QStringLiteral("Тексты сообщений");
}
QString CrmTexts::timesPerGuest() const {
    return QStringLiteral("Сколько раз на гостя");
}
QString CrmTexts::toHour() const {
    return QStringLiteral("До часа");
}
QString CrmTexts::usesTotalFact() const {
    return QStringLiteral("Всего использований");
}
QString CrmTexts::whoGets() const {
    return QStringLiteral("Кто получит");
}
QString CrmTexts::withManual() const {
    return QStringLiteral("С ручными скидками");
}
// Concerns discounts given by the cashier by hand, which is a separate question from compatibility
// with other promotions. withManual is the short caption for the same property when it is only
// displayed.
QString CrmTexts::withManualSwitch() const {
    return QStringLiteral("Вместе с ручной скидкой кассира");
}
QString CrmTexts::cardProducts() const {
    return QStringLiteral("Товары");
}
QString CrmTexts::cardModifiers() const {
    return QStringLiteral("Добавки");
}
QString CrmTexts::cardCity() const {
    return QStringLiteral("Город");
}
QString CrmTexts::cardBranch() const {
    return QStringLiteral("Филиал");
}
QString CrmTexts::cardEdit() const {
    return QStringLiteral("Изменить");
}
QString CrmTexts::cardSave() const {
    return QStringLiteral("Сохранить");
}
QString CrmTexts::reasonLabel() const {
    return QStringLiteral("Причина");
}
QString CrmTexts::taskWhat() const {
    return QStringLiteral("Что сделать");
}
QString CrmTexts::assigneeLabel() const {
    return QStringLiteral("Ответственный");
}
QString CrmTexts::cardTasks() const {
    return QStringLiteral("Задачи");
}
QString CrmTexts::windowDays(int days) const {
    return QString::number(days) + QStringLiteral(" дней");
}
// Covers all channels at once and adds that the step can be undone: consent may be given again
// later. That makes it a change of consent and not a removal of the guest.
QString CrmTexts::unsubscribeAllText() const {
    return QStringLiteral(
        "Гость перестанет получать рассылки по всем каналам. Согласие можно будет дать снова.");
}
QString CrmTexts::addCondition() const {
    return QStringLiteral("Условие");
}
QString CrmTexts::remove() const {
    return QStringLiteral("Убрать");
}
QString CrmTexts::nameLabel() const {
    return QStringLiteral("Название");
}
QString CrmTexts::kindPercent() const {
    return QStringLiteral("Процент");
}
QString CrmTexts::kindAmount() const {
    return QStringLiteral("Сумма");
}
// A message for after the action, like ruleCreated and ruleArchived: it reports something already
// done and should be shown only when the operation has succeeded.
QString CrmTexts::versionSaved() const {
    return QStringLiteral("Новая версия программы сохранена");
}
QString CrmTexts::ruleCreated() const {
    return QStringLiteral("Правило создано");
}
QString CrmTexts::ruleArchived() const {
    return QStringLiteral("Правило в архиве");
}
QString CrmTexts::returnLabel() const {
    return QStringLiteral("Вернуть");
}
