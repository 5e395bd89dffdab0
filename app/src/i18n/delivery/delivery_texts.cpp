/*
 * Builds the Russian wording for dispatching deliveries: captions, notes, dialog titles and status
 * lines. Fixed phrases come back as literals, codes are looked up in tables built on first use,
 * and the remaining methods join their arguments with text. Numbers, units and order sources are
 * worded through small helpers and the shared strings behind common(). Times, sums and distances
 * mostly arrive as ready text and are inserted unchanged. The methods hold no state and need no
 * call order; choosing which text fits the situation is left to the caller.
 */
#include "i18n/delivery/delivery_texts.h"

#include "format/display_forms.h"

#include <QRegularExpression>

namespace {
// Puts a space after the sign, so no(12) gives "№ 12". The titles below share it, while waits and
// splitOut write a tighter form themselves.
QString no(int n) {
    return QStringLiteral("№ ") + QString::number(n);
}
} // namespace

// Gives the caption of a known code and otherwise the fallback. A code without a row therefore
// shows as the fallback text and not as a raw code, which also means that a forgotten row goes
// unnoticed.
QString DeliveryTexts::_pick(const TextMap& map, const QString& code, const QString& otherwise) {
    return map.value(code).value_or(otherwise);
}

// The language is fixed, so durations and order sources borrowed from the shared strings match the
// Russian phrases around them. The result is a reference to an object held elsewhere; callers must
// not delete it.
const TabroStrings& DeliveryTexts::common() const {
    return TabroStrings::forLanguage(QStringLiteral("ru"));
}

QString DeliveryTexts::modeFastest() const {
    return QStringLiteral("режим по скорости доставки");
}

QString DeliveryTexts::awaitingDecision() const {
    return QStringLiteral("Ждёт решения");
}

QString DeliveryTexts::returned() const {
    return QStringLiteral("Возвращён");
}

// Lower-case twin of the fallback in courierStatus, meant for the inside of a line. The same words
// also end courierCounts, so a change of wording touches all three places.
QString DeliveryTexts::offShiftLower() const {
    return QStringLiteral("не на смене");
}

QString DeliveryTexts::unavailableLower() const {
    return QStringLiteral("недоступен");
}

QString DeliveryTexts::tapToMarkBreakdown() const {
    return QStringLiteral("Нажмите, чтобы отметить поломку машины");
}

QString DeliveryTexts::tapCourierHint() const {
    return QStringLiteral("Нажмите на курьера, чтобы отметить поломку машины");
}

QString DeliveryTexts::distributeNow() const {
    return QStringLiteral("Распределить сейчас");
}

// Ends with the separator and a space, so it is a prefix: the caller appends the value directly.
// pointByAddress is built the same way.
QString DeliveryTexts::peak() const {
    return QStringLiteral("Пик · ");
}

QString DeliveryTexts::autoAssign() const {
    return QStringLiteral("Автоназначение");
}

QString DeliveryTexts::travelProvider() const {
    return QStringLiteral("путь по карте с пробками");
}

QString DeliveryTexts::cancelGuestRefused() const {
    return QStringLiteral("Отменить заказ (гость отказался)");
}

QString DeliveryTexts::whySo() const {
    return QStringLiteral("Почему так");
}

QString DeliveryTexts::takeOutOfBatch() const {
    return QStringLiteral("Вынуть из пакета");
}

QString DeliveryTexts::unassign() const {
    return QStringLiteral("Снять с курьера");
}

QString DeliveryTexts::reassign() const {
    return QStringLiteral("Переназначить");
}

QString DeliveryTexts::settingsSaved() const {
    return QStringLiteral("Настройки распределения сохранены");
}

QString DeliveryTexts::manualDecision() const {
    return QStringLiteral("Ручное решение, сохраняется в истории изменений");
}

QString DeliveryTexts::batchByDispatcher() const {
    return QStringLiteral("Пакет собран диспетчером");
}

QString DeliveryTexts::whyBatched() const {
    return QStringLiteral("Почему так распределено");
}

QString DeliveryTexts::whyReturning() const {
    return QStringLiteral("Почему возвращаете");
}

// Tells the user what follows for stock and money: the products are written off, and a refund is a
// separate step that cancelling does not cover.
QString DeliveryTexts::cancelReadyNote() const {
    return QStringLiteral("Продукты заказа будут списаны. Если заказ оплачен, деньги возвращают отдельно");
}

QString DeliveryTexts::notReadySoon() const {
    return QStringLiteral("Ещё не скоро готов");
}

QString DeliveryTexts::noFreeCourier() const {
    return QStringLiteral("Нет свободного курьера");
}

QString DeliveryTexts::noNewBatches() const {
    return QStringLiteral("Новых пакетов нет");
}

QString DeliveryTexts::distribution() const {
    return QStringLiteral("Распределение");
}

QString DeliveryTexts::noStaffWithLogin() const {
    return QStringLiteral("Нет сотрудников со входом");
}

// The quoted «Списания» is a name the user has to find in the program. writeOffNeedsReason quotes
// it too, so a rename has to reach both.
QString DeliveryTexts::writeOffNote() const {
    return QStringLiteral("Себестоимость уйдёт в «Списания» документом, остатки руками не правятся");
}

QString DeliveryTexts::whyNotDelivering() const {
    return QStringLiteral("Почему не везём");
}

QString DeliveryTexts::handOverToOther() const {
    return QStringLiteral("Передать другому курьеру");
}

QString DeliveryTexts::noCouriersOnShift() const {
    return QStringLiteral("Нет курьеров на смене");
}

QString DeliveryTexts::assignToCourier() const {
    return QStringLiteral("Назначить курьеру");
}

QString DeliveryTexts::travelRoads() const {
    return QStringLiteral("путь по дорогам");
}

QString DeliveryTexts::dispatchSettings() const {
    return QStringLiteral("Настройки распределения");
}

QString DeliveryTexts::compareModes() const {
    return QStringLiteral("Сравнение режимов");
}

QString DeliveryTexts::onShift() const {
    return QStringLiteral("на смене");
}

QString DeliveryTexts::refresh() const {
    return QStringLiteral("Обновить");
}

QString DeliveryTexts::settingsIntro() const {
    return QStringLiteral("Новое включается здесь. Пока всё выключено, распределение работает как раньше.");
}

QString DeliveryTexts::whoGetsOrder() const {
    return QStringLiteral("Кому отдавать заказ");
}

// Describes the queue rule to the user: fewer deliveries and a longer wait go first. It is text
// alone, so it has to be edited whenever the rule itself changes.
QString DeliveryTexts::queueNote() const {
    return QStringLiteral("Первым едет тот, кто доставил меньше и дольше ждёт.");
}

// The adjacent literals are joined into one string at compile time. Each piece except the last
// must keep its trailing space, or two words would run together at the seam.
QString DeliveryTexts::fastestNote() const {
    return QStringLiteral("Заказ получает тот, кто привезёт его с меньшим опозданием. Точки в поездке идут в "
                          "порядке, при котором никто не опоздает сильнее, чем в одиночку. Если курьер "
                          "задерживается, заказ сам переходит к тому, кто доставит раньше.");
}

QString DeliveryTexts::roadRoutes() const {
    return QStringLiteral("Путь по дорогам");
}

// Pairs with roadRoutesNotReady: one note for when the road map is in use, the other for when
// times are still counted in a straight line. The caller knows which state applies.
QString DeliveryTexts::roadRoutesOn() const {
    return QStringLiteral("Время в пути по карте дорог, а не по прямой.");
}

QString DeliveryTexts::roadRoutesNotReady() const {
    return QStringLiteral("Карта дорог ещё не готова: пока считается по прямой.");
}

QString DeliveryTexts::liveSpeed() const {
    return QStringLiteral("Реальная скорость курьеров");
}

QString DeliveryTexts::liveSpeedNote() const {
    return QStringLiteral("Время в пути поправляется по тому, как курьеры филиала ехали последние часы. Так "
                          "учитываются снег, пробки и вечер пятницы.");
}

QString DeliveryTexts::returningCouriers() const {
    return QStringLiteral("Курьеры, которые скоро вернутся");
}

QString DeliveryTexts::returningNote() const {
    return QStringLiteral("Курьер в доставке тоже получает заказ, если привезёт его не позже свободного.");
}

// The label ends with a comma and the unit because the number stands beside it, in minutes.
// toleranceMinutes and transferGain follow the same form.
QString DeliveryTexts::returningMinutes() const {
    return QStringLiteral("Вернётся в филиал не позже чем через, мин");
}

QString DeliveryTexts::toleranceMinutes() const {
    return QStringLiteral("Может привезти позже свободного на, мин");
}

QString DeliveryTexts::transferSection() const {
    return QStringLiteral("Передача незабранного заказа");
}

QString DeliveryTexts::transferGain() const {
    return QStringLiteral("Передать, если другой привезёт раньше на, мин");
}

QString DeliveryTexts::transferAuto() const {
    return QStringLiteral("Передача идёт сама и видна на карточке заказа, её можно отменить.");
}

// Counterpart of transferAuto: in the queue mode a transfer is merely suggested, while there it
// happens by itself and can be undone. Showing the wrong one would mislead the user about who
// moves the order.
QString DeliveryTexts::transferHintOnly() const {
    return QStringLiteral("В режиме «по очереди» система только подсказывает передачу на карточке заказа.");
}

QString DeliveryTexts::decisionNote() const {
    return QStringLiteral("Решение видно на карточке в диспетчерской и остаётся в истории заказа. Списание "
                          "идёт документом, остатки руками не правятся");
}

QString DeliveryTexts::sellToStaff() const {
    return QStringLiteral("Продать сотруднику");
}

QString DeliveryTexts::sellToStaffNote() const {
    return QStringLiteral("Сотрудник филиала со входом платит за еду");
}

// The 50 % is part of the text, not a parameter, and sellToStaffTitle repeats it. A different
// discount means editing both.
QString DeliveryTexts::sellToStaffOption() const {
    return QStringLiteral("Продать сотруднику · скидка 50 %");
}

QString DeliveryTexts::writeOffNeedsReason() const {
    return QStringLiteral("Себестоимость уйдёт в «Списания». Нужна причина");
}

QString DeliveryTexts::sendAgain() const {
    return QStringLiteral("Отправить повторно");
}

QString DeliveryTexts::redelivery() const {
    return QStringLiteral("Повторная доставка");
}

QString DeliveryTexts::batchManual() const {
    return QStringLiteral("Пакет собран диспетчером, решение в истории изменений");
}

// The quoted «Забрал» and «В пути» are the captions of PICKED_UP and ON_THE_WAY in cardStatus and
// deliveryStatus. Renaming either status means editing this note and handoverKeepsTimes as well.
QString DeliveryTexts::handoverNote() const {
    return QStringLiteral("Время «Забрал» и «В пути» не переписывается. В истории останутся оба курьера, "
                          "решение пишется в журнал изменений");
}

QString DeliveryTexts::handoverKeepsTimes() const {
    return QStringLiteral("Время «Забрал» и «В пути» останется, в истории будут оба курьера");
}

QString DeliveryTexts::historyEmpty() const {
    return QStringLiteral("История пуста");
}

QString DeliveryTexts::composition() const {
    return QStringLiteral("Состав заказа");
}

QString DeliveryTexts::toZoneTarget() const {
    return QStringLiteral("к цели зоны");
}

QString DeliveryTexts::inTime() const {
    return QStringLiteral("в срок");
}

QString DeliveryTexts::deliverByLabel() const {
    return QStringLiteral("Доставить до");
}

// For an order whose money is still due: the new courier collects the full sum. noMoneyNothingBack
// is the text for an order without money, so the two must not be mixed up.
QString DeliveryTexts::moneyNotTaken() const {
    return QStringLiteral("Деньги ещё не приняты. При передаче новый курьер получит всю сумму у двери");
}

QString DeliveryTexts::noMoneyNothingBack() const {
    return QStringLiteral("Денег по заказу нет, возвращать нечего");
}

QString DeliveryTexts::pointByAddress() const {
    return QStringLiteral("Точка по адресу · ");
}

QString DeliveryTexts::intercom() const {
    return QStringLiteral("Домофон");
}

QString DeliveryTexts::floor() const {
    return QStringLiteral("Этаж");
}

QString DeliveryTexts::entrance() const {
    return QStringLiteral("Подъезд");
}

QString DeliveryTexts::apartment() const {
    return QStringLiteral("Кв");
}

QString DeliveryTexts::openFailed() const {
    return QStringLiteral("Не удалось открыть доставку");
}

// Joins the two facts that returnedToBranch and awaitingDecision state separately: the order is
// back, and someone still has to decide what happens to it.
QString DeliveryTexts::returnedPending() const {
    return QStringLiteral("Возвращён в филиал · ждёт решения");
}

QString DeliveryTexts::cardNotLoaded() const {
    return QStringLiteral("Карточка доставки не загрузилась");
}

QString DeliveryTexts::deliveryNotFound() const {
    return QStringLiteral("Доставка этого заказа не нашлась: обновите доску");
}

QString DeliveryTexts::markReturnedDone() const {
    return QStringLiteral("Отмечено: заказ в филиале");
}

QString DeliveryTexts::markReturned() const {
    return QStringLiteral("Заказ уже в филиале");
}

// Gives the reason for marking on the courier's behalf: without the mark the shift cannot be
// closed. markReturned words that step and markReturnedDone its result.
QString DeliveryTexts::notBackYet() const {
    return QStringLiteral("Курьер не отметил «Вернул в филиал». Если заказ уже в филиале, отметьте это за "
                          "курьера: без отметки его смену не закрыть.");
}

// Warns of the effect on cash: the order goes back to the same courier, and the money recorded for
// it is taken off him. The title, action and result of this step are worded near the end of the
// file.
QString DeliveryTexts::backOnTheWayNote() const {
    return QStringLiteral("Если курьер отметил «Доставлено» по ошибке. Заказ снова будет в пути у того же "
                          "курьера, наличные за него снимутся с курьера.");
}

QString DeliveryTexts::whatToDo() const {
    return QStringLiteral("Что делаем с заказом");
}

QString DeliveryTexts::actions() const {
    return QStringLiteral("Действия");
}

QString DeliveryTexts::history() const {
    return QStringLiteral("История");
}

QString DeliveryTexts::lateness() const {
    return QStringLiteral("Опоздание");
}

QString DeliveryTexts::cityAdminDecides() const {
    return QStringLiteral("Решает администратор города");
}

QString DeliveryTexts::writeOff() const {
    return QStringLiteral("Списать");
}

QString DeliveryTexts::confirmButton() const {
    return QStringLiteral("Подтвердить");
}

QString DeliveryTexts::reasonHint() const {
    return QStringLiteral("Причина");
}

QString DeliveryTexts::problemsColumn() const {
    return QStringLiteral("Проблемы");
}

QString DeliveryTexts::emptyColumn() const {
    return QStringLiteral("Пока пусто");
}

QString DeliveryTexts::whatHappened() const {
    return QStringLiteral("Что случилось");
}

QString DeliveryTexts::couriersBarTitle() const {
    return QStringLiteral("Курьеры");
}

QString DeliveryTexts::cashOnHandLabel() const {
    return QStringLiteral("Наличные");
}

QString DeliveryTexts::addressTitle() const {
    return QStringLiteral("Адрес");
}

QString DeliveryTexts::paidLabel() const {
    return QStringLiteral("Оплачено");
}

QString DeliveryTexts::forecastLabel() const {
    return QStringLiteral("Прогноз");
}

QString DeliveryTexts::compositionTotal() const {
    return QStringLiteral("Итого");
}

// The fallback is a real column, not an error text. ASSIGNED, ON_THE_WAY and even a misspelt code
// all land under "Назначены и в пути".
QString DeliveryTexts::column(const QString& code) const {
    static const TextMap map{
        {u"PREPARING"_qs, u"Готовятся"_qs},
        {u"WAITING_COURIER"_qs, u"Ждут курьера"_qs},
    };
    return _pick(map, code, u"Назначены и в пути"_qs);
}

// Shorter wording than in column: WAITING_COURIER gives "Ждут" here and "Ждут курьера" there. The
// fallback differs too, since it stands for the kitchen, so PREPARING gives "Кухня" and ON_ROUTE
// needs a row of its own.
QString DeliveryTexts::phoneTab(const QString& code) const {
    static const TextMap map{
        {u"WAITING_COURIER"_qs, u"Ждут"_qs},
        {u"ON_ROUTE"_qs, u"Везут"_qs},
        {u"PROBLEMS"_qs, u"Сбои"_qs},
    };
    return _pick(map, code, u"Кухня"_qs);
}

QString DeliveryTexts::cardStatus(const QString& status, bool ready) const {
    // Has to run before the table, whose ASSIGNED row would give plain "Назначен". Readiness
    // changes this one status; PENDING reads the same whether ready is true or false.
    if (status == u"ASSIGNED" && ready)
        return u"Готов, назначен"_qs;
    static const TextMap map{
        {u"PENDING"_qs, u"Ждёт курьера"_qs},    {u"ASSIGNED"_qs, u"Назначен"_qs},
        {u"PICKED_UP"_qs, u"Забрал"_qs},        {u"ON_THE_WAY"_qs, u"В пути"_qs},
        {u"HANDOVER"_qs, u"Нужна передача"_qs},
    };
    // A status without a row gives an empty string, so the card shows no caption for it. DELIVERED
    // and CANCELLED are such cases here, although deliveryStatus has words for both.
    return _pick(map, status, QString());
}

// Covers the final states as well as the active ones. Its five rows shared with cardStatus carry
// the same words, so edit the two tables together.
QString DeliveryTexts::deliveryStatus(const QString& code) const {
    static const TextMap map{
        {u"PENDING"_qs, u"Ждёт курьера"_qs},    {u"ASSIGNED"_qs, u"Назначен"_qs},
        {u"PICKED_UP"_qs, u"Забрал"_qs},        {u"ON_THE_WAY"_qs, u"В пути"_qs},
        {u"DELIVERED"_qs, u"Вручён"_qs},        {u"HANDOVER"_qs, u"Нужна передача"_qs},
        {u"NOT_DELIVERED"_qs, u"Не вручён"_qs}, {u"CANCELLED"_qs, u"Отменён"_qs},
    };
    // A neutral word for an unknown code, so that the entry still reads as some change of the
    // delivery and does not claim a status.
    return _pick(map, code, u"Изменение"_qs);
}

// Off shift has no row and is expressed by the fallback. An empty or unknown code therefore also
// shows the courier as not on shift.
QString DeliveryTexts::courierStatus(const QString& code) const {
    static const TextMap map{
        {u"AVAILABLE"_qs, u"Свободен"_qs},
        {u"BUSY"_qs, u"Везёт заказы"_qs},
        {u"UNAVAILABLE"_qs, u"Недоступен"_qs},
    };
    return _pick(map, code, u"Не на смене"_qs);
}

// The count matters for BUSY alone: BUSY with 2 gives "Везёт 2", while AVAILABLE with 2 gives
// "Свободен" and drops the number. A BUSY courier with 0 still reads "Везёт 0".
QString DeliveryTexts::courierChip(const QString& status, int count) const {
    if (status == u"BUSY")
        return u"Везёт "_qs + QString::number(count);
    return courierStatus(status);
}

// Has no fallback, so an unknown method stays empty and can be left out. The result fits
// payOnReceipt directly: CASH becomes "Оплата при получении · наличные курьеру".
std::optional<QString> DeliveryTexts::payAtDoor(const QString& code) const {
    static const TextMap map{
        {u"CASH"_qs, u"наличные курьеру"_qs},
        {u"CARD"_qs, u"карта курьеру"_qs},
        {u"KASPI_QR"_qs, u"Kaspi QR курьеру"_qs},
        {u"ONLINE"_qs, u"онлайн"_qs},
    };
    return map.value(code);
}

// returnReason depends on the empty result to tell a known code from text that merely looks like
// one. A fallback caption here would make it rewrite such text.
std::optional<QString> DeliveryTexts::notDeliveredKind(const QString& code) const {
    static const TextMap map{
        {u"NO_ANSWER"_qs, u"Не открывает и не отвечает"_qs},
        {u"REFUSED"_qs, u"Гость отказался"_qs},
        {u"OTHER"_qs, u"Другая причина"_qs},
    };
    return map.value(code);
}

// WRITE_OFF with an empty note gives "решение: списан". An unknown decision still reads as a
// decision taken, "решение: принято", and a note is added after the dot in either case.
QString DeliveryTexts::returnDecision(const QString& decision, const QString& note) const {
    static const TextMap map{
        {u"REDELIVERED"_qs, u"повторная доставка"_qs},
        {u"WRITE_OFF"_qs, u"списан"_qs},
        {u"STAFF_SALE"_qs, u"продан сотруднику"_qs},
    };
    const QString text = u"решение: "_qs + _pick(map, decision, u"принято"_qs);
    return note.isEmpty() ? text : text + u" · "_qs + note;
}

// Turns a stored "CODE: details" text into readable words: "REFUSED: передумал" becomes "Гость
// отказался · передумал". Text of any other shape is returned untouched, so reasons typed by hand
// survive.
QString DeliveryTexts::returnReason(const QString& text) const {
    // Anchoring makes the whole text fit the pattern, so a code in mid-sentence is not picked up.
    // The dot option lets details span several lines; without it a line break would make the match
    // fail. The object is static so the pattern is set up once.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(u"([A-Z_]+):\\s*(.*)"_qs),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return text;
    // The shape alone is not enough: "SMS: позвонить" matches the pattern but has no caption, so
    // the original text is kept whole.
    const std::optional<QString> caption = notDeliveredKind(match.captured(1));
    if (!caption)
        return text;
    // The pattern has already skipped spaces after the colon, and trimming removes those at the
    // end. "REFUSED:" followed by blanks therefore gives the bare caption, with no dangling dot.
    const QString details = match.captured(2).trimmed();
    return details.isEmpty() ? *caption : *caption + u" · "_qs + details;
}

// Counts of 1, 2, 0 and 3 give "1 свободен · 2 везут · 0 недоступны · 3 не на смене". The second
// and third plural forms are equal because these short adjectives have a single plural. All four
// arguments are ints, so their order has to be watched.
QString DeliveryTexts::courierCounts(int free, int busy, int unavailable, int offShift) const {
    return QString::number(free) + u' ' + plural(free, u"свободен"_qs, u"свободны"_qs, u"свободны"_qs) +
           u" · "_qs + QString::number(busy) + u" везут · "_qs + QString::number(unavailable) + u' ' +
           plural(unavailable, u"недоступен"_qs, u"недоступны"_qs, u"недоступны"_qs) + u" · "_qs +
           QString::number(offShift) + u" не на смене"_qs;
}

// The three forms are for one, few and many, in the accusative that "каждые" calls for: 30 gives
// "обновляется каждые 30 секунд".
QString DeliveryTexts::refreshesEvery(int seconds) const {
    return u"обновляется каждые "_qs + QString::number(seconds) + u' ' +
           plural(seconds, u"секунду"_qs, u"секунды"_qs, u"секунд"_qs);
}

QString DeliveryTexts::nowAt(const QString& time) const {
    return u"сейчас "_qs + time;
}

QString DeliveryTexts::batchUpTo(int n) const {
    return u"пакет до "_qs + QString::number(n);
}

QString DeliveryTexts::onShiftSince(const QString& time) const {
    return u"на смене с "_qs + time;
}

QString DeliveryTexts::shiftDeliveries(int count) const {
    return u"доставок за смену "_qs + QString::number(count);
}

QString DeliveryTexts::inHand(int count) const {
    return u"в руках "_qs + QString::number(count);
}

// Builds on inHand, so the first half stays the same in both lines: 2 and "18:40" give "в руках 2
// · вернётся в 18:40". The second half repeats the words of backAt.
QString DeliveryTexts::inHandBackAt(int count, const QString& time) const {
    return inHand(count) + u" · вернётся в "_qs + time;
}

QString DeliveryTexts::backAt(const QString& time) const {
    return u"вернётся в "_qs + time;
}

QString DeliveryTexts::positionAt(const QString& time) const {
    return u"место на карте "_qs + time;
}

QString DeliveryTexts::routePoint(int n) const {
    return u"точка "_qs + QString::number(n);
}

// The ≈ sign marks the time as a forecast. readyAt leaves it out, so the two must be chosen by
// whether the order is ready yet.
QString DeliveryTexts::willBeReady(const QString& time) const {
    return u"будет готов ≈ "_qs + time;
}

QString DeliveryTexts::readyAt(const QString& time) const {
    return u"готов "_qs + time;
}

QString DeliveryTexts::deliverBy(const QString& time) const {
    return u"доставить до "_qs + time;
}

QString DeliveryTexts::promisedAt(const QString& time) const {
    return u"обещано "_qs + time;
}

// Both arguments are ready text, so rounding and the decimal sign are settled before the call:
// "север" and "2,4" give "север 2,4 км".
QString DeliveryTexts::distance(const QString& direction, const QString& km) const {
    return direction + u' ' + km + u" км"_qs;
}

// The abbreviation "поз." is the same for every number, which is why no plural helper is needed
// here.
QString DeliveryTexts::itemsTotal(int count, const QString& total) const {
    return QString::number(count) + u" поз. · "_qs + total;
}

QString DeliveryTexts::vehicleBreakdown(const QString& name) const {
    return name + u": поломка машины"_qs;
}

QString DeliveryTexts::transferTo(const QString& name) const {
    return u"Передать курьеру "_qs + name;
}

QString DeliveryTexts::returnTo(const QString& name) const {
    return u"Вернуть курьеру "_qs + name;
}

// The cause is fixed as the courier's delay, so this line suits that kind of transfer alone. For
// another cause use transferredBecause, which takes the reason as an argument.
QString DeliveryTexts::transferredFrom(const QString& fromName, const QString& time) const {
    return u"Передан от "_qs + fromName + u" в "_qs + time + u": курьер задерживался"_qs;
}

// The first name is the courier who will deliver and the last the one replaced. Both are plain
// strings, so swapping them compiles and reverses the meaning.
QString DeliveryTexts::deliversInstead(const QString& name, const QString& time,
                                       const QString& insteadOf) const {
    return name + u" доставит в "_qs + time + u" вместо "_qs + insteadOf;
}

QString DeliveryTexts::assignTitle(int n) const {
    return u"Назначить "_qs + no(n);
}

QString DeliveryTexts::reassignTitle(int n) const {
    return u"Переназначить "_qs + no(n);
}

QString DeliveryTexts::unassignTitle(int n) const {
    return u"Снять "_qs + no(n) + u" с курьера"_qs;
}

QString DeliveryTexts::splitTitle(int n) const {
    return u"Вынуть "_qs + no(n) + u" из пакета"_qs;
}

QString DeliveryTexts::handoverTitle(int n) const {
    return u"Кому передать "_qs + no(n);
}

QString DeliveryTexts::cancelReadyTitle(int n) const {
    return u"Отменить готовый "_qs + no(n);
}

QString DeliveryTexts::transferTitle(int n, const QString& name) const {
    return u"Передать "_qs + no(n) + u" курьеру "_qs + name;
}

// The name is the courier who gets the order back, not the one who gives it up. In transferTitle
// it is the new courier, so an undo needs the other name.
QString DeliveryTexts::undoTransferTitle(int n, const QString& name) const {
    return u"Вернуть "_qs + no(n) + u" курьеру "_qs + name;
}

// Written without a space after the sign, "№12 ждёт", and so not through no(); splitOut does the
// same.
QString DeliveryTexts::waits(int n) const {
    return u"№"_qs + QString::number(n) + u" ждёт"_qs;
}

QString DeliveryTexts::splitOut(int n) const {
    return u"№"_qs + QString::number(n) + u" вынут из пакета"_qs;
}

QString DeliveryTexts::returnedAt(const QString& time) const {
    return u"возвращён "_qs + time;
}

QString DeliveryTexts::staffSaleTitle(int n) const {
    return u"Продажа сотруднику "_qs + no(n);
}

QString DeliveryTexts::sellToStaffTitle(int n) const {
    return u"Продать "_qs + no(n) + u" сотруднику со скидкой 50 %"_qs;
}

QString DeliveryTexts::writeOffReturned(int n) const {
    return u"Списать возвращённый "_qs + no(n);
}

QString DeliveryTexts::redeliverLate(int n) const {
    return u"Повторная доставка "_qs + no(n) + u": окно прошло"_qs;
}

QString DeliveryTexts::courierIs(const QString& name) const {
    return u"курьер "_qs + name;
}

QString DeliveryTexts::speedIs(const QString& speed) const {
    return u"скорость: "_qs + speed;
}

QString DeliveryTexts::transferredBecause(const QString& reason) const {
    return u"передан: "_qs + reason;
}

// The reason follows either answer: 12, true and "по пути" give "№ 12: в пару, по пути", and false
// puts "нет" in the same place. An empty reason would leave a trailing comma and space.
QString DeliveryTexts::pairWith(int n, bool paired, const QString& reason) const {
    return no(n) + u": "_qs + (paired ? u"в пару"_qs : u"нет"_qs) + u", "_qs + reason;
}

// Without a slack value the line says "неизвестен" and does not pretend to a zero reserve. A
// present value goes through the shared duration wording, which adds the unit.
QString DeliveryTexts::leadFirst(int n, const std::optional<QString>& slack) const {
    return u"первым "_qs + no(n) + u": запас до срока "_qs +
           (slack ? common().durationDecimal(*slack) : u"неизвестен"_qs);
}

QString DeliveryTexts::deliveryNo(int n) const {
    return u"Доставка "_qs + no(n);
}

// The shared caption is lowered because it follows a colon in mid-line. This affects the whole
// caption, including capitals inside it.
QString DeliveryTexts::orderFrom(const QString& source) const {
    return u"Заказ: "_qs + common().orderSource(source).toLower();
}

// The plus is added whatever the value, so the caller has to check first that there is a delay.
// minutes gives the same duration without the sign.
QString DeliveryTexts::lateMinutes(int minutes) const {
    return u'+' + common().duration(minutes);
}

QString DeliveryTexts::minutes(int n) const {
    return common().duration(n);
}

QString DeliveryTexts::zoneTarget(int minutes) const {
    return u"цель зоны "_qs + common().duration(minutes);
}

QString DeliveryTexts::zoneFee(const QString& zone, const QString& fee) const {
    return zone + u" · доставка "_qs + fee;
}

QString DeliveryTexts::payOnReceipt(const std::optional<QString>& method) const {
    const QString text = u"Оплата при получении"_qs;
    // A missing method and an empty one are treated alike, which avoids a trailing separator after
    // the phrase.
    return method && !method->isEmpty() ? text + u" · "_qs + *method : text;
}

QString DeliveryTexts::collect(const QString& amount) const {
    return u"Получить "_qs + amount;
}

QString DeliveryTexts::notReceived(const QString& amount) const {
    return amount + u" · не получены"_qs;
}

QString DeliveryTexts::notDeliveredAt(const QString& time) const {
    return u"Не вручён · "_qs + time;
}

QString DeliveryTexts::handTo(const QString& name) const {
    return u"Передать: "_qs + name;
}

QString DeliveryTexts::awaitingAccept(const QString& name) const {
    return u"Ждём, когда "_qs + name + u" примет"_qs;
}

// Both branches end by saying that the order is still in the courier's hands. The split exists so
// that an empty reason leaves no colon with nothing after it.
QString DeliveryTexts::cannotFinish(const QString& name, const QString& reason) const {
    if (reason.isEmpty())
        return name + u" не может довезти заказ. Заказ у него в руках"_qs;
    return name + u" не может довезти заказ: "_qs + reason + u". Заказ у него в руках"_qs;
}

// Asks to confirm once the receiver is known, while handoverTitle asks who it should be. The giver
// comes before the receiver in the arguments.
QString DeliveryTexts::handoverQuestion(int n, const QString& fromName, const QString& toName) const {
    return u"Передать заказ "_qs + no(n) + u" от "_qs + fromName + u" к "_qs + toName + u'?';
}

QString DeliveryTexts::batchAuto(const QString& why) const {
    return u"Собран автоназначением: "_qs + why;
}

QString DeliveryTexts::backOnTheWayTitle(int n) const {
    return u"Вернуть заказ "_qs + no(n) + u" в путь"_qs;
}

// With fee "500" and canSettle false the text ends "снова: 500. После окна повтора решает
// администратор города". With no fee and canSettle true just the first two sentences remain,
// without a final full stop.
QString DeliveryTexts::redeliveryNote(const std::optional<QString>& fee, bool canSettle) const {
    QString text = u"Курьер везёт ещё раз. Гость платит доставку по зоне снова"_qs;
    // An absent fee and an empty one both skip the colon, yet the note still says that the guest
    // pays again.
    if (fee && !fee->isEmpty())
        text += u": "_qs + *fee;
    // Added for a user who may not settle the order, to say who decides once the retry window has
    // passed. The leading full stop closes the sentence before it.
    if (!canSettle)
        text += u". После окна повтора решает администратор города"_qs;
    return text;
}

QString DeliveryTexts::acceptedAtLine(const QString& value) const {
    return u"принят "_qs + value;
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTexts::batch() const {
    return QStringLiteral("Пакет");
}

QString DeliveryTexts::handOver() const {
    return QStringLiteral("Передать");
}

QString DeliveryTexts::pickCourier() const {
    return QStringLiteral("Выберите курьера");
}

// States the return alone; returnedPending adds that a decision is still awaited.
QString DeliveryTexts::returnedToBranch() const {
    return QStringLiteral("Возвращён в филиал");
}

QString DeliveryTexts::board() const {
    return QStringLiteral("Доска");
}

// For use after the step has succeeded, while backOnTheWay names the step itself.
QString DeliveryTexts::backOnTheWayDone() const {
    return QStringLiteral("Заказ снова в пути");
}

QString DeliveryTexts::backOnTheWay() const {
    return QStringLiteral("Вернуть в путь");
}
