// Aggregator integrations: the section tabs, aggregator cards, events and the problems centre, the
// new-integration and venues dialogs, aggregator orders and item mapping.
#include "i18n/sites/sites_texts.h"

#include "format/display_forms.h"

QString SitesTexts::tabAggregators() const {
    return QStringLiteral("Агрегаторы");
}
QString SitesTexts::tabIntermediary() const {
    return QStringLiteral("Через посредника");
}
QString SitesTexts::tabMapping() const {
    return QStringLiteral("Сопоставление");
}
QString SitesTexts::tabOwnSite() const {
    return QStringLiteral("Свой сайт");
}
QString SitesTexts::tabProblems() const {
    return QStringLiteral("Центр проблем");
}
QString SitesTexts::noIntegrations() const {
    return QStringLiteral("Агрегаторы ещё не подключены. Ключи партнёра вписывает тот, кто устанавливает "
                          "Ovelka; здесь только включение, точки и комиссия.");
}
// Tells the operator that an order is priced from the menu's «Агрегатор» channel, not from the
// partner's sum. The two sums can therefore differ without any failure, and sumsDiffer is the
// short mark for that case. If the pricing rule changes, this text has to change with it.
QString SitesTexts::priceNote() const {
    return QStringLiteral("Цены: заказ агрегатора Ovelka считает по ценам канала «Агрегатор» в меню, а не по "
                          "сумме партнёра. Держите эти цены такими же, как у агрегатора: если суммы не "
                          "совпали, это видно на заказе и в проблемах.");
}
QString SitesTexts::paused() const {
    return QStringLiteral("Пауза");
}
QString SitesTexts::countPending() const {
    return QStringLiteral("Ждут отправки");
}
// Uses the same words as the DEAD entry of _eventStatuses, so a counter and the status of the
// events it counts read alike. Reword both together.
QString SitesTexts::countDead() const {
    return QStringLiteral("Не отправлено");
}
// The label names a time window of one day, so the number shown next to it has to be counted over
// the same span. The neighbouring counters for pending and undelivered events name no window.
QString SitesTexts::countFailed() const {
    return QStringLiteral("Ошибок за сутки");
}
QString SitesTexts::countAwaiting() const {
    return QStringLiteral("Заказы ждут подтверждения");
}
// Counts orders that hold an unknown position, while countUnmapped counts the positions
// themselves. One unknown position in five orders would be five here and one there.
QString SitesTexts::countMappingErrors() const {
    return QStringLiteral("Заказы с незнакомыми позициями");
}
QString SitesTexts::countUnmapped() const {
    return QStringLiteral("Позиции без пары в меню");
}
QString SitesTexts::addressCopied() const {
    return QStringLiteral("Адрес скопирован");
}
// A warning with a consequence: with no venue tied to a branch, incoming orders land among the
// exceptions. noVenuesYet is the neutral wording for an empty list and says nothing about orders,
// so the two are not interchangeable.
QString SitesTexts::noVenues() const {
    return QStringLiteral("Точки не привязаны к филиалам: заказы попадут в исключения");
}
// States that dishes outside their schedule go to the partner's stop list by themselves. It fits
// only an aggregator for which that happens; menuScheduleNotSynced is its counterpart and sends
// the user to the partner's own cabinet to set the schedule there.
QString SitesTexts::menuScheduleSynced() const {
    return QStringLiteral("Расписание меню: блюда вне расписания уходят в стоп-лист агрегатора сами");
}
QString SitesTexts::menuScheduleNotSynced() const {
    return QStringLiteral("Расписание меню агрегатору не передаётся: агрегатор этого не принимает. Поставьте "
                          "расписание в кабинете агрегатора");
}
QString SitesTexts::autoAccept() const {
    return QStringLiteral("Авто-приём");
}
QString SitesTexts::linkCustomers() const {
    return QStringLiteral("Связывать с гостями");
}
QString SitesTexts::commission() const {
    return QStringLiteral("Комиссия");
}
QString SitesTexts::venuesButton() const {
    return QStringLiteral("Точки");
}
QString SitesTexts::sendStopList() const {
    return QStringLiteral("Отправить стоп-лист");
}
QString SitesTexts::recentEvents() const {
    return QStringLiteral("Последние события");
}
// Describes the sort of the event list, with unsent and failed events on top. It is a plain
// caption and sorts nothing, so a change to the list's order needs a change here too.
QString SitesTexts::recentEventsOrder() const {
    return QStringLiteral("неотправленные и с ошибками сверху");
}
QString SitesTexts::colEvent() const {
    return QStringLiteral("Событие");
}
QString SitesTexts::colIntegration() const {
    return QStringLiteral("Интеграция");
}
QString SitesTexts::colAttempts() const {
    return QStringLiteral("Попыток");
}
// The form without a cause. eventsNotLoadedWith begins with the same words and adds the error text
// after a colon, so keep the two openings alike.
QString SitesTexts::eventsNotLoaded() const {
    return QStringLiteral("События не загрузились");
}
// This is a promise about what a retry does: it is checked against the order, and a confirmation
// of an order already cancelled is not sent to the partner. Keep the wording in step with the
// retry itself, because staff decide on it whether to press the button.
QString SitesTexts::retrySafe() const {
    return QStringLiteral("Повтор сверяется с заказом: подтверждение отменённого заказа партнёру не уйдёт");
}
QString SitesTexts::dismissWithReason() const {
    return QStringLiteral("Закрыть с причиной");
}
QString SitesTexts::dismissTitle() const {
    return QStringLiteral("Закрыть без отправки");
}
// Warns that closing an event sends nothing to the partner, so the matter has to be settled with
// them some other way first. dismissTitle says the same in short, and both must hold for the
// action they describe.
QString SitesTexts::dismissNote() const {
    return QStringLiteral("Только если вопрос улажен с партнёром иначе (по телефону, в его кабинете). "
                          "Партнёру ничего не отправляется.");
}
QString SitesTexts::deliveredToPartner() const {
    return QStringLiteral("Доставлено партнёру");
}
QString SitesTexts::detailsForSupport() const {
    return QStringLiteral("Подробности для поддержки");
}
QString SitesTexts::problems() const {
    return QStringLiteral("Проблемы");
}
QString SitesTexts::noIntegrationProblems() const {
    return QStringLiteral("Проблем с интеграциями нет");
}
QString SitesTexts::newIntegration() const {
    return QStringLiteral("Новая интеграция");
}
// Sets two expectations before anything is created: the integration starts paused, and the
// partner's keys are not entered in this dialog. noIntegrations and connectionNotReady repeat the
// rule about the keys, so a change to who enters them touches all three texts.
QString SitesTexts::newIntegrationNote() const {
    return QStringLiteral(
        "Интеграция создаётся на паузе. Ключи партнёра вписывает тот, кто устанавливает Ovelka, не здесь.");
}
QString SitesTexts::name() const {
    return QStringLiteral("Название");
}
QString SitesTexts::aggregator() const {
    return QStringLiteral("Агрегатор");
}
// Lower case, unlike aggregator(), which is a capitalised label. This form can stand inside a
// phrase where a partner's name would otherwise go.
QString SitesTexts::somePartner() const {
    return QStringLiteral("агрегатор");
}
QString SitesTexts::integrationCode() const {
    return QStringLiteral("Код в настройках Ovelka");
}
// Asks for Latin letters because the code is the name under which this aggregator's keys are
// entered in the settings. The text is guidance and checks nothing itself.
QString SitesTexts::integrationCodeHelp() const {
    return QStringLiteral("Латиницей: под ним вписывают ключи этого агрегатора");
}
QString SitesTexts::commissionPercent() const {
    return QStringLiteral("Комиссия,\u00A0%");
}
QString SitesTexts::commissionTitle() const {
    return QStringLiteral("Комиссия агрегатора,\u00A0%");
}
QString SitesTexts::commissionHint() const {
    return QStringLiteral("Процент, например 25");
}
// Spells out the accepted range, 0 to 100, and shows a fraction with a decimal comma, as in 25,5.
// Whatever parses the field has to accept that comma and both ends of the range, or the hint
// misleads the user. commissionHint is the shorter hint, with a whole number as its example.
QString SitesTexts::percentFormat() const {
    return QStringLiteral("Число от 0 до 100, например 25 или 25,5");
}
QString SitesTexts::create() const {
    return QStringLiteral("Создать");
}
QString SitesTexts::addVenue() const {
    return QStringLiteral("Добавить точку");
}
QString SitesTexts::newVenue() const {
    return QStringLiteral("Новая точка");
}
QString SitesTexts::removeVenue() const {
    return QStringLiteral("Убрать точку");
}
QString SitesTexts::noVenuesYet() const {
    return QStringLiteral("Точек пока нет.");
}
QString SitesTexts::ownAccess() const {
    return QStringLiteral("У точки свой доступ");
}
// A lower-case fragment meant to follow other words, while ownAccess is a full label. The venue
// line has its own longer wordings, which also tell whether the key is set up.
QString SitesTexts::ownAccessKey() const {
    return QStringLiteral("свой ключ доступа");
}
QString SitesTexts::venueKeyName() const {
    return QStringLiteral("Название ключа точки");
}
// Explains that the field takes the name of a key, not the key: the key is entered in the settings
// under this name. A rewording must keep that difference clear, or someone may type the key itself
// into a field shown as ordinary text.
QString SitesTexts::venueKeyNameHelp() const {
    return QStringLiteral("Под этим названием ключ вписывают в настройки Ovelka");
}
QString SitesTexts::noExternalOrders() const {
    return QStringLiteral("Заказов агрегаторов нет");
}
// This and the two texts after it start in lower case because they read as marks added to an order
// or to one of its lines, not as sentences of their own.
QString SitesTexts::lineNotMapped() const {
    return QStringLiteral("не сопоставлено с меню");
}
QString SitesTexts::sumsDiffer() const {
    return QStringLiteral("суммы не совпали");
}
QString SitesTexts::branchNotLinked() const {
    return QStringLiteral("филиал не привязан");
}
// Reports two results at once, the confirmation and the hand-over to the kitchen, so it suits only
// the moment when both have happened.
QString SitesTexts::accepted() const {
    return QStringLiteral("Заказ подтверждён и отправлен на кухню");
}
// mappedOk quotes this label word for word to tell the user which button to press next. Rename the
// two together, or the instruction will point at a button that no longer has that name.
QString SitesTexts::reimport() const {
    return QStringLiteral("Импортировать снова");
}
QString SitesTexts::reimported() const {
    return QStringLiteral("Импорт повторён");
}
QString SitesTexts::reject() const {
    return QStringLiteral("Отказать");
}
QString SitesTexts::rejectTitle() const {
    return QStringLiteral("Отказать агрегатору");
}
// Tells the employee that the typed reason is shown to the guest in the aggregator's app, and that
// the order here is cancelled too if one exists. The condition matters: an order refused before it
// was imported has no counterpart to cancel.
QString SitesTexts::rejectNote() const {
    return QStringLiteral(
        "Причину увидит гость в приложении агрегатора. Заказ в Ovelka, если он есть, будет отменён.");
}
QString SitesTexts::rejectSent() const {
    return QStringLiteral("Отказ отправлен агрегатору");
}
QString SitesTexts::mappingTitle() const {
    return QStringLiteral("Позиции агрегаторов и меню");
}
QString SitesTexts::noMappings() const {
    return QStringLiteral("Связей с меню пока нет");
}
// Lower case for use inside a line; noNameTitle below is the same phrase with a capital for use as
// a heading. They stay separate texts so that callers need not change the case themselves.
QString SitesTexts::noName() const {
    return QStringLiteral("без названия");
}
QString SitesTexts::noNameTitle() const {
    return QStringLiteral("Без названия");
}
QString SitesTexts::notChosen() const {
    return QStringLiteral("не выбрано");
}
QString SitesTexts::queueEmpty() const {
    return QStringLiteral("Очередь пуста");
}
QString SitesTexts::unmappedTitle() const {
    return QStringLiteral("Позиции агрегаторов без пары в меню");
}
// States the matching rule: an unknown position is not replaced by a similar one, and its order
// waits until a person picks a size or an addition from the menu. mappedOk tells the user how to
// continue after that choice.
QString SitesTexts::unmappedNote() const {
    return QStringLiteral("Незнакомую позицию Ovelka не заменяет похожей: заказ ждёт, пока вы выберете для "
                          "неё размер или добавку из меню.");
}
// Saving a match does not by itself move the waiting orders on, so the text gives the next step.
// It quotes the labels of reimport and ordersTab, which must keep the same spelling as here.
QString SitesTexts::mappedOk() const {
    return QStringLiteral(
        "Сопоставлено. Заказы, которые ждали этот товар: «Импортировать снова» во вкладке «Заказы»");
}
// The second outcome of mapping: the position is marked as not sold, and orders holding it still
// need a decision. The text quotes notSold in lower case and the label of ordersTab, so renaming
// either of them means editing this message as well.
QString SitesTexts::mappedIgnored() const {
    return QStringLiteral(
        "Позиция помечена «не продаём»: заказы с ней ждут решения, откажите им во вкладке «Заказы»");
}
QString SitesTexts::map() const {
    return QStringLiteral("Сопоставить");
}
QString SitesTexts::modifier() const {
    return QStringLiteral("Модификатор");
}
QString SitesTexts::menuSize() const {
    return QStringLiteral("Размер меню");
}
// Also the text of the IGNORED entry in _mappingStatuses, so the choice and the status it leads to
// read the same in the mapping table.
QString SitesTexts::notSold() const {
    return QStringLiteral("Не продаём");
}
QString SitesTexts::noneWord() const {
    return QStringLiteral("нет");
}
QString SitesTexts::allFilter() const {
    return QStringLiteral("Все");
}
QString SitesTexts::reasonHint() const {
    return QStringLiteral("Причина");
}
QString SitesTexts::editMapping() const {
    return QStringLiteral("Изменить");
}
QString SitesTexts::ordersTab() const {
    return QStringLiteral("Заказы");
}
QString SitesTexts::colTime() const {
    return QStringLiteral("Время");
}
QString SitesTexts::colOrder() const {
    return QStringLiteral("Заказ");
}
QString SitesTexts::colStatus() const {
    return QStringLiteral("Статус");
}
QString SitesTexts::acceptOrder() const {
    return QStringLiteral("Подтвердить");
}
// The map is a function-local static: it is built on the first call, which C++ makes thread-safe,
// and the returned reference stays valid until the program shuts down. The getter is virtual, so
// another language replaces the words without touching the lookup. The other map getters here work
// the same way.
const TextMap& SitesTexts::_healthStates() const {
    static const TextMap map{
        {u"OK"_qs, u"Работает"_qs},
        {u"DEGRADED"_qs, u"Есть ошибки"_qs},
        {u"DOWN"_qs, u"Есть неотправленные события"_qs},
        {u"IDLE"_qs, u"Событий не было"_qs},
    };
    return map;
}
// Looks the code up through the virtual getter, so an override of the map is used here too. The
// fallback is written in this method, not in the map: health("DOWN") gives the text about unsent
// events, while health("down") or an empty code gives «Нет данных», because the comparison is
// exact.
QString SitesTexts::health(const QString& state) const {
    return _healthStates().value(state).value_or(QStringLiteral("Нет данных"));
}
// Partner texts insert the name exactly as passed and do not decline it. Each phrase is therefore
// built around the name as one unchanged word, and a new phrase needs the same care with the
// preposition before it.
QString SitesTexts::statusesNotChecked(const QString& partner) const {
    return QStringLiteral("Статусы заказов с ") + partner + QStringLiteral(" ещё не сверены");
}
QString SitesTexts::nothingSent(const QString& partner) const {
    return QStringLiteral("Ovelka ещё ничего не отправлял в ") + partner;
}
// The time arrives as finished text and closes the sentence, so it has to read well after
// «прошла». With no delivery yet, nothingSent is the text to use, since an empty time would leave
// this sentence cut off.
QString SitesTexts::lastSent(const QString& partner, const QString& time) const {
    return QStringLiteral("Последняя отправка в ") + partner + QStringLiteral(" прошла ") + time;
}
// The sentence opens with the partner's name, so its first letter is whatever the caller passes.
// somePartner, being lower case, would start it with a small letter.
QString SitesTexts::nothingReceived(const QString& partner) const {
    return partner + QStringLiteral(" ещё ничего не присылал");
}
// The time follows after a single space, with no word between, so the caller's text has to carry
// any preposition it needs. The space is appended as one UTF-16 character instead of a string
// literal.
QString SitesTexts::lastReceived(const QString& partner, const QString& time) const {
    return QStringLiteral("Последнее сообщение от ") + partner + u' ' + time;
}
QString SitesTexts::connectionReady(const QString& partner) const {
    return QStringLiteral("Подключение к ") + partner + QStringLiteral(" настроено");
}
// Names the partner twice, the second time to say whose keys are meant. It ends with who enters
// them, because the person reading it cannot fix the connection from this screen.
QString SitesTexts::connectionNotReady(const QString& partner) const {
    return QStringLiteral("Подключение к ") + partner + QStringLiteral(" не настроено: ключи ") + partner +
           QStringLiteral(" вписывает тот, кто устанавливает Ovelka");
}
// Explains where the copied address goes: into the partner's cabinet, so that orders start to
// arrive. copyAddressFor labels the action of copying, and addressCopied confirms it.
QString SitesTexts::webhookNote(const QString& partner) const {
    return QStringLiteral("Этот адрес вводят в кабинете ") + partner +
           QStringLiteral(", чтобы заказы приходили в Ovelka.");
}
QString SitesTexts::copyAddressFor(const QString& partner) const {
    return QStringLiteral("Скопировать адрес для ") + partner;
}
// Builds one summary line from three settings. With true, "25" and false it gives «Авто-приём
// включён · комиссия 25 % · связь с гостями по телефону нет». The percent is finished text without
// its sign, which is added here; passing "25 %" would show the sign twice.
QString SitesTexts::settingsLine(bool autoAccept, const QString& percent, bool linkCustomers) const {
    return QStringLiteral("Авто-приём ") +
           (autoAccept ? QStringLiteral("включён") : QStringLiteral("выключен")) +
           QStringLiteral(" · комиссия ") + percent + QStringLiteral(" % · связь с гостями по телефону ") +
           (linkCustomers ? QStringLiteral("да") : QStringLiteral("нет"));
}
// Takes a list that is already joined into one string and adds the heading. An empty list would
// leave «Точки: » with nothing after it, which is the case noVenues is worded for.
QString SitesTexts::venues(const QString& list) const {
    return QStringLiteral("Точки: ") + list;
}
// Supplies the wording for one venue and leaves the assembly to _venue, so the order of the parts
// is kept in one place. With "77", "Центр", false and true it gives «77, филиал Центр, выключена,
// свой ключ доступа настроен».
QString SitesTexts::venue(const QString& venueId, const QString& branch, bool active,
                          std::optional<bool> ownKey) const {
    // The venue and branch are joined first and passed as a single head. _venue then decides which
    // of the three remaining phrases appear, so a venue that is on and has no key state shows just
    // the head.
    return _venue(venueId + QStringLiteral(", филиал ") + branch, active, ownKey, QStringLiteral("выключена"),
                  QStringLiteral("свой ключ доступа настроен"),
                  QStringLiteral("свой ключ доступа не настроен"));
}
// The nouns stand before the numbers in one fixed form, «точек 3, позиций 12», so no call to
// plural() is needed for either count. Moving a number in front of its noun would make the form
// depend on the number. The text says queued, not delivered.
QString SitesTexts::stopListQueued(int venues, int items) const {
    return QStringLiteral("Стоп-лист поставлен в очередь: точек ") + textsCount(venues) +
           QStringLiteral(", позиций ") + textsCount(items);
}
// Starts with the time and then gives the attempts, again with the noun before the number so that
// its form stays fixed. For 4 attempts it reads as the time followed by « · попыток 4».
QString SitesTexts::attemptsAt(const QString& time, int attempts) const {
    return time + QStringLiteral(" · попыток ") + textsCount(attempts);
}
// The no-break space after № keeps the sign and the number on one line. The number is text, so
// leading zeros or letters in it survive.
QString SitesTexts::orderNumber(const QString& number) const {
    return QStringLiteral("Заказ №\u00A0") + number;
}
// The error is appended as given, without shortening or translation, so the caller decides how
// much detail the user sees. For a failure with no description use eventsNotLoaded, or the line
// would end in a bare colon.
QString SitesTexts::eventsNotLoadedWith(const QString& error) const {
    return QStringLiteral("События не загрузились: ") + error;
}
// FAILED and DEAD are different stages: the first still promises a retry, the second says the
// event was not sent. Mixing them up would tell staff to wait for an attempt that is not
// announced. IGNORED here means no action was taken, and has another meaning in _mappingStatuses.
const TextMap& SitesTexts::_eventStatuses() const {
    static const TextMap map{
        {u"DISMISSED"_qs, u"Закрыто вручную"_qs},   {u"PENDING"_qs, u"Ждёт отправки"_qs},
        {u"FAILED"_qs, u"Ошибка, будет повтор"_qs}, {u"DEAD"_qs, u"Не отправлено"_qs},
        {u"SUCCEEDED"_qs, u"Доставлено"_qs},        {u"UNSUPPORTED"_qs, u"Партнёр не принимает"_qs},
        {u"IGNORED"_qs, u"Без действия"_qs},
    };
    return map;
}
// An unlisted status yields the neutral word «Событие», which claims neither success nor failure.
// A new status therefore shows up as a vague label, not as an error, until it gets an entry in the
// map.
QString SitesTexts::eventStatus(const QString& status) const {
    return _eventStatuses().value(status).value_or(QStringLiteral("Событие"));
}
// Shows progress against the limit, as in «попыток 2 из 5 · последняя » plus the time. The numbers
// are not compared, so attempts above max would be printed as they are. It starts in lower case,
// as does nextAttempt, which can follow it in the same line.
QString SitesTexts::attemptsOf(int attempts, int max, const QString& time) const {
    return QStringLiteral("попыток ") + textsCount(attempts) + QStringLiteral(" из ") + textsCount(max) +
           QStringLiteral(" · последняя ") + time;
}
QString SitesTexts::nextAttempt(const QString& time) const {
    return QStringLiteral("следующая ") + time;
}
QString SitesTexts::orderRef(const QString& ref) const {
    return QStringLiteral("заказ ") + ref;
}
QString SitesTexts::reasonIs(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}
// Takes the person who retried. dismissedBy has a similar name but takes the reason, so the two
// arguments are not alike even though both are strings and the compiler cannot tell them apart.
QString SitesTexts::retriedBy(const QString& who) const {
    return QStringLiteral("Повторил вручную: ") + who;
}
// Inserts the status without looking it up. To show words instead of a code, pass the result of
// eventStatus: eventStatus("SUCCEEDED") gives «Повтор сделан: Доставлено».
QString SitesTexts::retryDone(const QString& status) const {
    return QStringLiteral("Повтор сделан: ") + status;
}
// This and the three methods after it word the stages of one delivery: sent, waiting, failed with
// another attempt to come, and given up. Which one applies is decided by the caller, since none of
// them takes a status.
QString SitesTexts::eventSent(const QString& partner) const {
    return QStringLiteral("Отправлено в ") + partner;
}
QString SitesTexts::eventPending(const QString& partner) const {
    return QStringLiteral("Ждёт отправки в ") + partner;
}
// Promises a further attempt, so it suits an event that will be retried. Once the attempts are
// used up, eventDead is the right text, as it promises nothing and gives the number of tries.
QString SitesTexts::eventFailed(const QString& partner) const {
    return QStringLiteral("Не отправлено в ") + partner + QStringLiteral(", будет ещё попытка");
}
// The second and third forms are the same on purpose: after «после» the noun stands in the
// genitive, giving «после 1 попытки», «после 3 попыток», «после 5 попыток». The usual trio with
// «попытка» would be wrong in this phrase.
QString SitesTexts::eventDead(const QString& partner, int attempts) const {
    return QStringLiteral("Не удалось отправить в ") + partner + QStringLiteral(" после ") +
           textsCount(attempts) + u' ' +
           plural(attempts, QStringLiteral("попытки"), QStringLiteral("попыток"), QStringLiteral("попыток"));
}
// The general case of a partner's error answer. The methods after it are narrower: a refused
// request, a fault on the partner's side, an unknown order, a rejected key, no connection and a
// late answer. Choose the narrowest that is known, because each one points the reader to a
// different remedy.
QString SitesTexts::partnerError(const QString& partner) const {
    return partner + QStringLiteral(" ответил ошибкой");
}
QString SitesTexts::partnerRefused(const QString& partner) const {
    return partner + QStringLiteral(" отклонил запрос");
}
// Says the fault lies with the partner, which tells staff that changing the settings here will not
// help. Use it only when the failure is known to be theirs.
QString SitesTexts::partnerOwnError(const QString& partner) const {
    return QStringLiteral("У ") + partner + QStringLiteral(" ошибка на его стороне");
}
QString SitesTexts::partnerOrderNotFound(const QString& partner) const {
    return partner + QStringLiteral(" не нашёл заказ");
}
// Points at the access key, so the cure is in the settings and not in the order. It differs from
// partnerRefused, where the request was turned down without the key being named as the cause.
QString SitesTexts::partnerKeyRefused(const QString& partner) const {
    return partner + QStringLiteral(" не принял ключ доступа");
}
// No connection at all, as opposed to partnerLate and partnerNoAnswerIn, where the partner was
// asked and the answer did not come in time.
QString SitesTexts::partnerUnreachable(const QString& partner) const {
    return QStringLiteral("Нет связи с ") + partner;
}
QString SitesTexts::partnerLate(const QString& partner) const {
    return partner + QStringLiteral(" не ответил вовремя");
}
// The same case as partnerLate, but with the time limit known. After «за» the noun is in the
// accusative, hence «за 1 секунду», «за 3 секунды», «за 30 секунд». The value is in whole seconds,
// so a limit held in milliseconds has to be converted first.
QString SitesTexts::partnerNoAnswerIn(const QString& partner, int seconds) const {
    return partner + QStringLiteral(" не ответил за ") + textsCount(seconds) + u' ' +
           plural(seconds, QStringLiteral("секунду"), QStringLiteral("секунды"), QStringLiteral("секунд"));
}
// Both arguments are plain ints, undelivered first and waiting second; swapped ones would compile
// and show the wrong figures. The numbers follow a colon, so the words need no agreement with
// them, and zeros are printed like other values.
QString SitesTexts::eventCounts(int dead, int pending) const {
    return QStringLiteral("Не отправлено: ") + textsCount(dead) + QStringLiteral(" · ждут отправки: ") +
           textsCount(pending);
}
// Opens with the same words as the DISMISSED status, then gives the reason. The reason is required
// for a sensible line, since an empty one leaves the colon at the end.
QString SitesTexts::dismissedBy(const QString& reason) const {
    return QStringLiteral("Закрыто вручную: ") + reason;
}
// Comes with its own brackets, so it can be put straight after another number. The no-break space
// keeps № and the number together; the line can still break between the bracket's first words.
QString SitesTexts::inTabroNumber(const QString& number) const {
    return QStringLiteral("(в Ovelka №\u00A0") + number + u')';
}
// Keys are lower case with underscores, unlike the upper-case status codes in the other maps.
// Lookup is exact, so "Wolt" would miss the "wolt" entry. The "mock" entry gives the test
// aggregator a readable name.
const TextMap& SitesTexts::_providers() const {
    static const TextMap map{
        {u"mock"_qs, u"Проверочный агрегатор"_qs},
        {u"wolt"_qs, u"Wolt"_qs},
        {u"glovo"_qs, u"Glovo"_qs},
        {u"chocofood"_qs, u"Chocofood"_qs},
        {u"yandex_eda"_qs, u"Яндекс Еда"_qs},
    };
    return map;
}
// Falls back to the code itself instead of a general phrase. A partner without an entry is then
// still recognisable on screen, and two such partners do not look the same. An empty code gives an
// empty name.
QString SitesTexts::provider(const QString& code) const {
    return _providers().value(code).value_or(code);
}
QString SitesTexts::venuesTitle(const QString& partner) const {
    return QStringLiteral("Точки ") + partner + QStringLiteral(" и филиалы");
}
// The sentence ends with the partner's name, so the full stop is added after it here. A name that
// itself ends in a full stop would show two.
QString SitesTexts::venuesSubtitle(const QString& partner) const {
    return QStringLiteral("Какой филиал готовит заказы каждой точки ") + partner + u'.';
}
// Labels the venue's number on the partner's side, not a number from this system. venueNumberHelp
// tells the user where in the partner's cabinet to find it.
QString SitesTexts::venueNumber(const QString& partner) const {
    return QStringLiteral("Номер точки в ") + partner;
}
QString SitesTexts::venueNumberHelp(const QString& partner) const {
    return QStringLiteral("Его показывает ") + partner + QStringLiteral(" в кабинете партнёра");
}
QString SitesTexts::venueNamed(const QString& venueId) const {
    return QStringLiteral("Точка ") + venueId;
}
QString SitesTexts::branchNamed(const QString& branch) const {
    return QStringLiteral("Филиал ") + branch;
}
// Describes when a venue needs its own key: the partner issued a separate one for it and not one
// for the whole network. It is the explanation for the ownAccess switch.
QString SitesTexts::ownAccessNote(const QString& partner) const {
    return QStringLiteral("Если ") + partner +
           QStringLiteral(" выдал этой точке отдельный ключ, а не один на всю сеть.");
}
// Statuses of the order as the aggregator side sees it. Several codes also occur in _orderStatuses
// with other words: ACCEPTED is «Подтверждён агрегатору» here and «Принят» there. The two maps
// must stay apart, and a code has to be looked up in the map for its own kind of order.
const TextMap& SitesTexts::_externalStatuses() const {
    static const TextMap map{
        {u"RECEIVED"_qs, u"Получен"_qs},          {u"MAPPING_ERROR"_qs, u"Исключение: неизвестный товар"_qs},
        {u"MAPPED"_qs, u"Ждёт подтверждения"_qs}, {u"ACCEPTED"_qs, u"Подтверждён агрегатору"_qs},
        {u"REJECTED"_qs, u"Отказано"_qs},         {u"CANCELLED"_qs, u"Отменён"_qs},
        {u"COMPLETED"_qs, u"Выдан"_qs},
    };
    return map;
}
// An unlisted or empty status reads as still being clarified, so nothing false is claimed about
// the order. orderStatus uses the same words for its own unknown codes.
QString SitesTexts::externalStatus(const QString& status) const {
    return _externalStatuses().value(status).value_or(QStringLiteral("Статус уточняется"));
}
// Joins the partner and the partner's own order number, for example «Wolt №1042». This is not the
// number that orderNumber and tabroOrder are worded for, so do not swap the sources.
QString SitesTexts::externalTitle(const QString& partner, const QString& number) const {
    return partner + QStringLiteral(" №") + number;
}
// The amount is finished text, with currency and grouping already applied by the caller.
// coreTotal, in lower case, can continue this line with the sum by the system's own prices, so the
// two figures stand side by side when they differ.
QString SitesTexts::externalTotal(const QString& amount) const {
    return QStringLiteral("Сумма агрегатора ") + amount;
}
QString SitesTexts::coreTotal(const QString& amount) const {
    return QStringLiteral("по ценам Ovelka ") + amount;
}
// Both values are shown as given and nothing is calculated here: percent "25" and amount "500"
// read «комиссия 25 % = 500» whatever the order's total was. The caller has to work out the amount
// from the same percent it passes.
QString SitesTexts::commissionIs(const QString& percent, const QString& amount) const {
    return QStringLiteral("комиссия ") + percent + QStringLiteral(" % = ") + amount;
}
// The same line as commissionIs with a note that the percent is a default the network did not set
// itself. Choosing between the two matters, because without the note a default would look like an
// agreed rate. Keep the common part the same in both.
QString SitesTexts::commissionDefaultIs(const QString& percent, const QString& amount) const {
    return QStringLiteral("комиссия ") + percent + QStringLiteral(" % = ") + amount +
           QStringLiteral(" (по умолчанию, сеть не задала)");
}
QString SitesTexts::receivedAt(const QString& time) const {
    return QStringLiteral("получен ") + time;
}
// Separates the two kinds of delivery: by the aggregator's courier and by the restaurant. The code
// decides who carries the order, so the two texts must stay clearly distinct.
const TextMap& SitesTexts::_fulfillments() const {
    static const TextMap map{
        {u"AGGREGATOR_COURIER"_qs, u"Курьер агрегатора"_qs},
        {u"PICKUP"_qs, u"Самовывоз"_qs},
        {u"DINE_IN"_qs, u"В зале"_qs},
        {u"RESTAURANT_DELIVERY"_qs, u"Доставка ресторана"_qs},
    };
    return map;
}
// An unknown code gives a phrase that leaves the way of receiving open instead of guessing one,
// since a wrong guess could send staff to pack for the wrong hand-over.
QString SitesTexts::fulfillment(const QString& code) const {
    return _fulfillments().value(code).value_or(QStringLiteral("Способ получения уточняется"));
}
// Stages of the system's own order. COMPLETED and DELIVERED are separate endings, handed out and
// delivered, and READY_FOR_PICKUP comes before them. The map only names the stages; it does not
// set which may follow which.
const TextMap& SitesTexts::_orderStatuses() const {
    static const TextMap map{
        {u"NEW"_qs, u"Новый"_qs},
        {u"ACCEPTED"_qs, u"Принят"_qs},
        {u"SCHEDULED"_qs, u"Предзаказ"_qs},
        {u"SENT_TO_PRODUCTION"_qs, u"На кухне"_qs},
        {u"COOKING"_qs, u"Готовится"_qs},
        {u"ASSEMBLING"_qs, u"Сборка"_qs},
        {u"READY_FOR_PICKUP"_qs, u"Готов к выдаче"_qs},
        {u"COMPLETED"_qs, u"Выдан"_qs},
        {u"DELIVERED"_qs, u"Доставлен"_qs},
        {u"CANCELLED"_qs, u"Отменён"_qs},
    };
    return map;
}
QString SitesTexts::orderStatus(const QString& status) const {
    return _orderStatuses().value(status).value_or(QStringLiteral("Статус уточняется"));
}
// Expects words, not a code: orderStatus("COOKING") passed in gives «в Ovelka: Готовится». The
// lower-case start lets it follow the aggregator's own status in one line.
QString SitesTexts::inTabro(const QString& status) const {
    return QStringLiteral("в Ovelka: ") + status;
}
QString SitesTexts::tabroOrder(const QString& number) const {
    return QStringLiteral("заказ Ovelka №") + number;
}
QString SitesTexts::guest(const QString& name) const {
    return QStringLiteral("Гость: ") + name;
}
// The parentheses make the prefix depend on the flag while the reason is added in both cases.
// Without them the reason would be attached to the restaurant's prefix alone and lost for a
// cancellation by the aggregator.
QString SitesTexts::cancelled(bool byAggregator, const QString& reason) const {
    return (byAggregator ? QStringLiteral("Отмена (агрегатор): ") : QStringLiteral("Отмена (ресторан): ")) +
           reason;
}
// Seven column titles in table order, the last one left empty for a column without a heading. Code
// that fills the rows relies on positions, so adding, dropping or moving a title means changing
// the cells to match. It takes no parameters but returns a list, so it is not among the fixed
// texts.
QStringList SitesTexts::mappingHead() const {
    return {QStringLiteral("Код у агрегатора"),
            QStringLiteral("Название у агрегатора"),
            QStringLiteral("Что это"),
            QStringLiteral("В меню"),
            QStringLiteral("Связь"),
            QStringLiteral("Заказов"),
            QString()};
}
// Lists just the two settled states. A position still waiting for a decision has no entry and gets
// its words from the fallback in mappingStatus.
const TextMap& SitesTexts::_mappingStatuses() const {
    static const TextMap map{
        {u"MAPPED"_qs, u"Связана с меню"_qs},
        {u"IGNORED"_qs, u"Не продаём"_qs},
    };
    return map;
}
// Here the fallback is a real answer, not a sign of doubt: anything other than MAPPED or IGNORED
// reads as not linked. A misspelt code therefore looks like an unlinked position.
QString SitesTexts::mappingStatus(const QString& status) const {
    return _mappingStatuses().value(status).value_or(QStringLiteral("Не связана"));
}
// Capitalised for use alone, as in a table cell. exceptionLine writes the same two words in lower
// case itself, because there they stand in the middle of a line; change the terms in both places.
QString SitesTexts::kind(bool isProduct) const {
    return isProduct ? QStringLiteral("Блюдо") : QStringLiteral("Добавка");
}
// Shows the name and the code together, since positions from an aggregator may share a name and
// the code then tells them apart. If the name is missing, pass noNameTitle so that the line does
// not begin with the separator.
QString SitesTexts::exceptionTitle(const QString& name, const QString& code) const {
    return name + QStringLiteral(" · код ") + code;
}
// With "Wolt", "вчера", false, 3 and 2 it gives «Wolt · добавка · встречалась 3 раза · ждут
// заказов: 2 · последний раз вчера». lastSeen is the second argument but the last part of the
// line. count is how often the position was met and waiting is how many orders it holds up; both
// are ints, so a swap would go unnoticed by the compiler.
QString SitesTexts::exceptionLine(const QString& partner, const QString& lastSeen, bool isProduct, int count,
                                  int waiting) const {
    return partner + QStringLiteral(" · ") +
           (isProduct ? QStringLiteral("блюдо") : QStringLiteral("добавка")) +
           QStringLiteral(" · встречалась ") + textsCount(count) + u' ' +
           plural(count, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз")) +
           QStringLiteral(" · ждут заказов: ") + textsCount(waiting) + QStringLiteral(" · последний раз ") +
           lastSeen;
}

// Puts the line together from wording passed in by the caller, so another language can reuse the
// same order of parts and the same conditions. inactive, keySet and keyNotSet are three
// neighbouring strings of one type, so their order at the call has to be checked by eye.
QString SitesTexts::_venue(const QString& head, bool active, std::optional<bool> ownKey,
                           const QString& inactive, const QString& keySet, const QString& keyNotSet) {
    // The head goes in first and unconditionally, so the list has at least one item and the result
    // cannot start with a comma.
    QStringList parts{head};
    // Only the exception is mentioned: a venue that is on gets no word about it, which keeps the
    // usual line short.
    if (!active)
        parts.append(inactive);
    // Tests whether a value is present, not whether it is true. No value means the venue has no
    // key of its own and adds nothing, while false adds keyNotSet. Replacing this with a test of
    // the value would hide exactly the venues whose key still has to be set up.
    if (ownKey)
        parts.append(*ownKey ? keySet : keyNotSet);
    // join puts the comma between the parts only, so leaving out either optional part needs no
    // separate handling of separators.
    return parts.join(QStringLiteral(", "));
}
