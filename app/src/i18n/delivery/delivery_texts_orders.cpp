/*
 * Supplies the Russian wording for orders, refunds, payment corrections, operation history and
 * approval requests. Plain getters return fixed literals, while the rest either turn a code into
 * words or set ready-made pieces into a phrase. Code lookups hand a table built on first use to
 * _pick, together with a wording for codes the table lacks, so a raw code need not reach the
 * screen. Amounts, dates and times arrive as finished text and are inserted unchanged; no money is
 * calculated here. Capital letters matter: lower-case phrases are meant to sit inside a line,
 * capitalised ones to open it.
 */
#include "i18n/delivery/delivery_texts.h"

#include "format/tabro_format.h"

// Compares the number and not the text, so "1", "1.0" and "1.000" all count as one piece. Parsing
// expects a dot as the decimal mark: "1,0" fails, and failed or empty input gives false. Call it
// on the raw quantity, before _quantity swaps the dot for a comma.
bool DeliveryTexts::_isOnePiece(const QString& quantity) {
    bool ok = false;
    const double value = quantity.trimmed().toDouble(&ok);
    return ok && value == 1.0;
}

// Works on the characters without parsing: "0.5" becomes "0,5", and "2.000" becomes "2,000" with
// its zeros kept. Text that is not a number passes through apart from its dots and outer spaces.
QString DeliveryTexts::_quantity(const QString& quantity) {
    QString text = quantity.trimmed();
    text.replace(u'.', u',');
    return text;
}

// Builds "action: caption code, percent%, amount". For example "Добавили", "скидка по промокоду",
// code "PIZZA", percent "10" and amount "500 ₸" give "Добавили: скидка по промокоду PIZZA, 10%,
// 500 ₸". The parameters come in another order than the output, and the three optionals share one
// type, so swapped arguments would still compile.
QString DeliveryTexts::_discountChange(const QString& action, const QString& kindCaption,
                                       const std::optional<QString>& amount,
                                       const std::optional<QString>& code,
                                       const std::optional<QString>& percent) {
    // The caption is always the first element, so the joined text has something after the colon
    // even when all three optionals are absent. The code is attached with a space, not added as
    // its own element, to avoid a comma between caption and code.
    QStringList parts{code && !code->isEmpty() ? kindCaption + u' ' + *code : kindCaption};
    // A missing value and an empty one are treated alike, otherwise an empty string would leave a
    // lone "%" in the line. The sign is added here, so the caller passes the bare number.
    if (percent && !percent->isEmpty())
        parts.append(*percent + u'%');
    // Nothing is appended to the amount, so it must already carry its currency sign.
    if (amount && !amount->isEmpty())
        parts.append(*amount);
    return action + u": "_qs + parts.join(u", "_qs);
}

// With no items the head stands alone, without a dangling colon. The conditional covers the whole
// concatenation because + binds tighter than ?:.
QString DeliveryTexts::_refundWhat(const QString& head, const QStringList& items) {
    return items.isEmpty() ? head : head + u": "_qs + items.join(u", "_qs);
}

QString DeliveryTexts::backToOrders() const {
    return QStringLiteral("К заказам");
}

QString DeliveryTexts::chooseOrder() const {
    return QStringLiteral("Выберите заказ в списке");
}

// Lower case, like ordersMoreOnScroll: both are fragments to place within a line, not sentences of
// their own.
QString DeliveryTexts::ordersRefreshItself() const {
    return QStringLiteral("список обновляется сам");
}

QString DeliveryTexts::ordersMoreOnScroll() const {
    return QStringLiteral("ещё при прокрутке");
}

// The text promises a search rule, the last four or more digits of a phone. It only states that
// limit, so a change to the search itself has to be repeated here.
QString DeliveryTexts::ordersSearchHelp() const {
    return QStringLiteral("Ищите по номеру заказа, телефону гостя (от 4 последних цифр), имени или сумме");
}

QString DeliveryTexts::ordersSearchHint() const {
    return QStringLiteral("Номер, телефон, имя, сумма");
}

QString DeliveryTexts::training() const {
    return QStringLiteral("Учебный");
}

QString DeliveryTexts::whereCounted() const {
    return QStringLiteral("Где в учёте");
}

QString DeliveryTexts::guestCard() const {
    return QStringLiteral("Карточка гостя");
}

QString DeliveryTexts::orderNotLoaded() const {
    return QStringLiteral("Заказ не загрузился");
}

QString DeliveryTexts::corrections() const {
    return QStringLiteral("Исправления оплаты");
}

QString DeliveryTexts::correctPayment() const {
    return QStringLiteral("Исправить оплату");
}

QString DeliveryTexts::refundMoney() const {
    return QStringLiteral("Возврат денег");
}

QString DeliveryTexts::operationHistory() const {
    return QStringLiteral("История операций");
}

QString DeliveryTexts::order() const {
    return QStringLiteral("Заказ");
}

QString DeliveryTexts::openOrderFull() const {
    return QStringLiteral("Открыть заказ полностью");
}

// The three-letter minimum is written out in words here and again in correctReasonMissing.
// Changing the limit means editing both texts along with the check they describe.
QString DeliveryTexts::refundReasonMissing() const {
    return QStringLiteral("Напишите причину возврата: хотя бы 3 буквы");
}

QString DeliveryTexts::operationNumberHint() const {
    return QStringLiteral("Номер перевода Kaspi или чека терминала, если есть");
}

QString DeliveryTexts::giveMoneyBack() const {
    return QStringLiteral("Вернуть деньги");
}

QString DeliveryTexts::refunding() const {
    return QStringLiteral("Возвращаем");
}

QString DeliveryTexts::refundFailed() const {
    return QStringLiteral("Не удалось провести возврат, повторите");
}

// Tells the user that repeating is harmless, which holds only while a repeated request is
// recognised as the same refund. Keep that promise in mind when changing how refunds are sent.
QString DeliveryTexts::refundOffline() const {
    return QStringLiteral("Нет связи. Повторите: возврат не задвоится");
}

// Differs from refundOffline in that the refund may already have gone through. The wording
// therefore insists on repeating this very refund: a newly entered one would not be covered by the
// promise against doubling.
QString DeliveryTexts::refundUnanswered() const {
    return QStringLiteral("Сервер не подтвердил возврат: он мог пройти. Повторите этот же возврат — он не задвоится");
}

// Same case as refundUnanswered, but for a payment correction: the outcome is unknown, so the user
// is told to repeat the same one.
QString DeliveryTexts::correctionUnanswered() const {
    return QStringLiteral(
        "Сервер не подтвердил исправление: оно могло пройти. Повторите его же — оно не задвоится");
}

QString DeliveryTexts::byKaspiTransfer() const {
    return QStringLiteral("Переводом Kaspi");
}

QString DeliveryTexts::sameMethod() const {
    return QStringLiteral("Тем же способом, которым платил гость");
}

QString DeliveryTexts::howToRefund() const {
    return QStringLiteral("Как вернуть");
}

QString DeliveryTexts::fromWhichPayment() const {
    return QStringLiteral("С какой оплаты");
}

QString DeliveryTexts::alreadyRefunded() const {
    return QStringLiteral("уже возвращено");
}

// The whole-tenge note in this label matches the WHOLE_TENGE message in refundProblem. The label
// for corrections, correctAmountLabel, carries no such note.
QString DeliveryTexts::amountWholeTenge() const {
    return QStringLiteral("Сумма, ₸ (целые тенге)");
}

QString DeliveryTexts::scopePart() const {
    return QStringLiteral("Часть");
}

QString DeliveryTexts::scopeWhole() const {
    return QStringLiteral("Весь заказ");
}

QString DeliveryTexts::correctFailed() const {
    return QStringLiteral("Не удалось исправить оплату, повторите");
}

QString DeliveryTexts::correctOffline() const {
    return QStringLiteral("Нет связи. Повторите: исправление не задвоится");
}

QString DeliveryTexts::correctTypesFailed() const {
    return QStringLiteral("Не удалось загрузить способы оплаты, повторите");
}

QString DeliveryTexts::correctNoWays() const {
    return QStringLiteral("Нет способов оплаты, которые выбирают вручную");
}

QString DeliveryTexts::correctReasonMissing() const {
    return QStringLiteral("Напишите причину: хотя бы 3 буквы");
}

// "Стало" and "было" refer to the captions from correctAfter and correctBefore. If those captions
// are reworded, this message and correctSumDiffers must follow, or they will name headings the
// user cannot find.
QString DeliveryTexts::correctSame() const {
    return QStringLiteral("Стало совпадает с было: исправлять нечего");
}

QString DeliveryTexts::correctSumDiffers() const {
    return QStringLiteral("Стало должно быть равно было");
}

QString DeliveryTexts::correctNoAmount() const {
    return QStringLiteral("Укажите сумму каждого способа");
}

QString DeliveryTexts::correctNoWay() const {
    return QStringLiteral("Выберите способ оплаты");
}

QString DeliveryTexts::correctNoPayment() const {
    return QStringLiteral("Отметьте, какую оплату исправить");
}

QString DeliveryTexts::correctAfter() const {
    return QStringLiteral("Стало");
}

QString DeliveryTexts::correctPaymentHelp() const {
    return QStringLiteral(
        "Если кассир ошибся способом оплаты. Сумма заказа не меняется, исходная оплата останется в истории");
}

QString DeliveryTexts::historyApproved() const {
    return QStringLiteral("Подтвердил другой сотрудник");
}

QString DeliveryTexts::historyNotChosen() const {
    return QStringLiteral("не выбран");
}

QString DeliveryTexts::historyForbidden() const {
    return QStringLiteral("Нет права смотреть историю операций заказа");
}

// The same word as correctBefore, held as a separate string, just as historyBecame repeats
// correctAfter. Rewording one leaves the other as it is.
QString DeliveryTexts::historyWas() const {
    return QStringLiteral("Было");
}

QString DeliveryTexts::historyBecame() const {
    return QStringLiteral("Стало");
}

// Quotes the names of the settings sections, so it has to be updated when those sections are
// renamed.
QString DeliveryTexts::noCancelReasons() const {
    return QStringLiteral("В сети нет подходящих причин. Их добавляет владелец в «Настройки», «Касса и чек»");
}

QString DeliveryTexts::noRequestsText() const {
    return QStringLiteral("Новый запрос кассы появится здесь сам");
}

QString DeliveryTexts::clearPause() const {
    return QStringLiteral("Снять паузу");
}

QString DeliveryTexts::pinPaused() const {
    return QStringLiteral("Ждут после неверных PIN");
}

QString DeliveryTexts::withoutApprovalPinText() const {
    return QStringLiteral(
        "Без него касса получит подтверждение только запросом сюда. PIN задаётся на кассе в меню");
}

// The two adjacent literals become one string at compile time with nothing put between them. The
// space that ends the first piece is what separates "с" from "администратором".
QString DeliveryTexts::approvalsIntro() const {
    return QStringLiteral("Сотрудник попросил подтвердить операцию, которую правило сети разрешает только с "
                          "администратором. Касса или приложение ждёт ответа и продолжит само");
}

QString DeliveryTexts::approvedTill() const {
    return QStringLiteral("Подтверждено: касса продолжит сама");
}

QString DeliveryTexts::approvedShift() const {
    return QStringLiteral("Подтверждено: сотрудник закончит смену");
}

QString DeliveryTexts::employeeSees() const {
    return QStringLiteral("Сотрудник увидит этот ответ");
}

QString DeliveryTexts::cancelCooking() const {
    return QStringLiteral("Отмена заказа, который уже готовят");
}

QString DeliveryTexts::approvedShiftOpen() const {
    return QStringLiteral("Смена открыта: касса откроется сама");
}

QString DeliveryTexts::phoneDeadOpen() const {
    return QStringLiteral("Телефон сел: открыть смену");
}

QString DeliveryTexts::endShift() const {
    return QStringLiteral("Закончить смену");
}

QString DeliveryTexts::discountNearPromotion() const {
    return QStringLiteral("Ручная скидка рядом с акцией");
}

// Each piece but the last must end with a space, since adjacent literals are joined directly. The
// explanation covers both modes worded by fireOn and fireOff and states that preorders are not
// affected.
QString DeliveryTexts::fireText() const {
    return QStringLiteral(
        "Станция начинает свою часть заказа так, чтобы она была готова вместе с самой долгой частью, "
        "например картофель к пицце. Время берётся из нормативов приготовления. Повар видит, до какого "
        "времени часть ждёт старта, и может начать раньше. Предзаказы готовятся как обычно.");
}

QString DeliveryTexts::fireOn() const {
    return QStringLiteral("Выходит вместе с самым долгим блюдом");
}

QString DeliveryTexts::fireOff() const {
    return QStringLiteral("Начинает сразу");
}

QString DeliveryTexts::noStations() const {
    return QStringLiteral("В филиале нет станций кухни");
}

QString DeliveryTexts::refundPosted() const {
    return QStringLiteral("Возврат проведён");
}

QString DeliveryTexts::refundItems() const {
    return QStringLiteral("Позиции");
}

QString DeliveryTexts::operationNumber() const {
    return QStringLiteral("Номер операции");
}

QString DeliveryTexts::refundReasonLabel() const {
    return QStringLiteral("Причина возврата");
}

QString DeliveryTexts::correctBefore() const {
    return QStringLiteral("Было");
}

QString DeliveryTexts::correctAmountLabel() const {
    return QStringLiteral("Сумма, ₸");
}

QString DeliveryTexts::correctReasonLabel() const {
    return QStringLiteral("Причина исправления");
}

QString DeliveryTexts::correctButton() const {
    return QStringLiteral("Исправить");
}

QString DeliveryTexts::guestLabel() const {
    return QStringLiteral("Гость");
}

QString DeliveryTexts::orderAddressLabel() const {
    return QStringLiteral("Адрес");
}

QString DeliveryTexts::orderPaymentLabel() const {
    return QStringLiteral("Оплата");
}

QString DeliveryTexts::cancelReasonRequired() const {
    return QStringLiteral("Причина, обязательно");
}

QString DeliveryTexts::cancelOrderButton() const {
    return QStringLiteral("Отменить заказ");
}

QString DeliveryTexts::openShiftButton() const {
    return QStringLiteral("Открыть смену");
}

QString DeliveryTexts::tillCashOperation() const {
    return QStringLiteral("Операция кассы");
}

QString DeliveryTexts::wholeBranch() const {
    return QStringLiteral("Весь филиал");
}

QString DeliveryTexts::refuseButton() const {
    return QStringLiteral("Отказать");
}

QString DeliveryTexts::ordersChannel() const {
    return QStringLiteral("Канал");
}

QString DeliveryTexts::ordersAllChannels() const {
    return QStringLiteral("Все каналы");
}

QString DeliveryTexts::ordersPayment() const {
    return QStringLiteral("Оплата");
}

QString DeliveryTexts::ordersFailed() const {
    return QStringLiteral("Заказы не загрузились");
}

// Several captions differ from the literal sense of the code: DRAFT reads as "open", PICKED_UP
// means the courier has the order, and COMPLETED means it was handed out. Check the wording here
// before relying on a code's name.
QString DeliveryTexts::orderStatus(const QString& code) const {
    // A function-local static is built once, on the first call, and its initialisation is
    // thread-safe. Later calls share the same constant table.
    static const TextMap map{
        {u"DRAFT"_qs, u"Открыт"_qs},
        {u"NEW"_qs, u"Новый"_qs},
        {u"ACCEPTED"_qs, u"Принят"_qs},
        {u"SCHEDULED"_qs, u"Предзаказ"_qs},
        {u"SENT_TO_PRODUCTION"_qs, u"На кухне"_qs},
        {u"COOKING"_qs, u"Готовится"_qs},
        {u"ASSEMBLING"_qs, u"Собирается"_qs},
        {u"READY_FOR_PICKUP"_qs, u"Готов к выдаче"_qs},
        {u"PICKED_UP"_qs, u"У курьера"_qs},
        {u"ON_THE_WAY"_qs, u"В пути"_qs},
        {u"DELIVERED"_qs, u"Доставлен"_qs},
        {u"RETURNED"_qs, u"Возвращён"_qs},
        {u"COMPLETED"_qs, u"Выдан"_qs},
        {u"CANCELLED"_qs, u"Отменён"_qs},
    };
    // The last argument is the neutral wording for a status the table lacks, so a newly introduced
    // code reads as "being clarified" until it gets its own entry.
    return _pick(map, code, u"Статус уточняется"_qs);
}

// An unlisted type falls back to the plain word for an order, which stays true whatever the type
// is.
QString DeliveryTexts::orderType(const QString& code) const {
    static const TextMap map{
        {u"PICKUP"_qs, u"Самовывоз"_qs},
        {u"DELIVERY"_qs, u"Доставка"_qs},
        {u"DINE_IN"_qs, u"В зале"_qs},
    };
    return _pick(map, code, u"Заказ"_qs);
}

// Keys are sources, not order types. The aggregator entry uses another verb because such an order
// arrives from outside, and the fallback "Создан" simply leaves the place out.
QString DeliveryTexts::createdVia(const QString& source) const {
    static const TextMap map{
        {u"POS"_qs, u"Создан на кассе"_qs},
        {u"OPERATOR"_qs, u"Создан оператором"_qs},
        {u"WEB"_qs, u"Создан на сайте"_qs},
        {u"APP"_qs, u"Создан в приложении"_qs},
        {u"AGGREGATOR"_qs, u"Пришёл от агрегатора"_qs},
        {u"KIOSK"_qs, u"Создан в киоске"_qs},
    };
    return _pick(map, source, u"Создан"_qs);
}

// The count goes through TabroFormat::number, as in the other counters of the order list, so that
// all of them show numbers in one style.
QString DeliveryTexts::ordersAll(int count) const {
    return u"Все "_qs + TabroFormat::number(count);
}

QString DeliveryTexts::ordersActive(int count) const {
    return u"В работе "_qs + TabroFormat::number(count);
}

QString DeliveryTexts::ordersCancelled(int count) const {
    return u"Отменены "_qs + TabroFormat::number(count);
}

// Prints both numbers as given and does not check that shown is at most total; keeping them
// consistent is up to the caller.
QString DeliveryTexts::ordersShown(int shown, int total) const {
    return u"Показано "_qs + TabroFormat::number(shown) + u" из "_qs + TabroFormat::number(total);
}

QString DeliveryTexts::numberMark(const QString& value) const {
    return u"№ "_qs + value;
}

QString DeliveryTexts::nothingFoundFor(const QString& query) const {
    return u"По запросу «"_qs + query + u"» заказов нет"_qs;
}

QString DeliveryTexts::orderCreatedAt(const QString& time) const {
    return u"создан "_qs + time;
}

QString DeliveryTexts::promisedBy(const QString& time) const {
    return u"обещано к "_qs + time;
}

QString DeliveryTexts::cancelReasonLine(const QString& reason) const {
    return u"Причина отмены: "_qs + reason;
}

QString DeliveryTexts::notDeliveredWhy(const QString& reason) const {
    return u"Не вручён: "_qs + reason;
}

QString DeliveryTexts::paymentMethod(const QString& code) const {
    static const TextMap map{
        {u"CASH"_qs, u"Наличные"_qs},
        {u"CARD"_qs, u"Карта"_qs},
        {u"KASPI"_qs, u"Kaspi"_qs},
        {u"ONLINE"_qs, u"Онлайн"_qs},
    };
    return _pick(map, code, u"Другой способ"_qs);
}

// Starts with a comma because it is a tail for a payment method: "Наличные" followed by this text
// for "5000 ₸" reads "Наличные, сдача с 5000 ₸". It is not usable on its own.
QString DeliveryTexts::changeFrom(const QString& amount) const {
    return u", сдача с "_qs + amount;
}

// The minus is part of the phrase, so the amount must come without a sign: "500 ₸" gives "Скидка:
// −500 ₸", while a negative amount would show two signs.
QString DeliveryTexts::discountLine(const QString& amount) const {
    return u"Скидка: −"_qs + amount;
}

QString DeliveryTexts::deliveryFeeLine(const QString& amount) const {
    return u"Доставка: "_qs + amount;
}

// Variant of deliveryFeeLine for a fee set by hand. The reason is added even when empty, which
// would leave the line ending in a separator, so pass a filled one.
QString DeliveryTexts::manualFeeLine(const QString& amount, const QString& reason) const {
    return u"Доставка: "_qs + amount + u" · цена вручную · "_qs + reason;
}

QString DeliveryTexts::totalLine(const QString& amount) const {
    return u"Итого: "_qs + amount;
}

QString DeliveryTexts::paidAmount(const QString& amount) const {
    return u"оплачено "_qs + amount;
}

QString DeliveryTexts::refundedAmount(const QString& amount) const {
    return u"возвращено "_qs + amount;
}

// Only KASPI_TRANSFER is told apart; every other code, an empty one included, reads as "by the
// same method". The lower case suits the middle of refundLine, while historyRefundChannel gives
// the same choice capitalised.
QString DeliveryTexts::refundChannel(const QString& code) const {
    return code == u"KASPI_TRANSFER" ? u"переводом Kaspi"_qs : u"тем же способом"_qs;
}

// Expects the channel already worded, not its code. For example "1500 ₸", "переводом Kaspi" and
// "заказ остыл" give "Возврат 1500 ₸ переводом Kaspi: заказ остыл".
QString DeliveryTexts::refundLine(const QString& amount, const QString& channel,
                                  const QString& reason) const {
    return u"Возврат "_qs + amount + u' ' + channel + u": "_qs + reason;
}

QString DeliveryTexts::correctionBefore(const QString& ways) const {
    return u"Было: "_qs + ways;
}

QString DeliveryTexts::correctionAfter(const QString& ways) const {
    return u"Стало: "_qs + ways;
}

QString DeliveryTexts::correctionMark(const QString& number) const {
    return u"по исправлению № "_qs + number;
}

QString DeliveryTexts::correctedMark(const QString& number) const {
    return u"исправлена, документ № "_qs + number;
}

QString DeliveryTexts::correctDone(const QString& number) const {
    return u"Оплата исправлена, документ № "_qs + number;
}

QString DeliveryTexts::orderReasonLine(const QString& value) const {
    return u"Причина: "_qs + value;
}

QString DeliveryTexts::refundTitle(const QString& number) const {
    return u"Возврат денег: заказ № "_qs + number;
}

QString DeliveryTexts::toGuest(const QString& amount) const {
    return u"Вернуть гостю: "_qs + amount;
}

QString DeliveryTexts::canRefund(const QString& amount) const {
    return u"можно вернуть "_qs + amount;
}

QString DeliveryTexts::itemRefundable(const QString& paid, const QString& refundable) const {
    return u"оплачено "_qs + paid + u" · вернуть "_qs + refundable;
}

// Written as a chain of checks because two of the messages insert a value. The maximum is used
// only for OVER_PAYMENT and the item only for ITEM_SHORT; for other codes both are ignored and may
// be empty.
QString DeliveryTexts::refundProblem(const QString& code, const QString& maximum, const QString& item) const {
    if (code == u"NOTHING_LEFT")
        return u"Возвращать нечего: всё уже возвращено"_qs;
    if (code == u"NO_AMOUNT")
        return u"Укажите сумму возврата"_qs;
    if (code == u"WHOLE_TENGE")
        return u"Возврат только целыми тенге, без тиынов"_qs;
    if (code == u"OVER_PAYMENT")
        return u"С этой оплаты можно вернуть не больше "_qs + maximum;
    if (code == u"NO_ITEMS")
        return u"Отметьте позиции"_qs;
    if (code == u"ITEM_SHORT")
        return u"По позиции «"_qs + item + u"» оплат не хватает"_qs;
    // Reached by every code not matched above, so a new problem code would also be shown as
    // "everything on the marked items is already refunded" until it gets its own branch.
    return u"По отмеченным позициям всё уже возвращено"_qs;
}

QString DeliveryTexts::correctPaymentTitle(const QString& number) const {
    return u"Исправить оплату: заказ № "_qs + number;
}

QString DeliveryTexts::correctTotals(const QString& before, const QString& after) const {
    return u"Было "_qs + before + u", стало "_qs + after;
}

// The direction of the difference lies in the choice of method, so the value is passed unsigned.
// With 5000 before and 4500 after, the caller uses this one with 500; with 5200 after, it uses
// correctExtra with 200.
QString DeliveryTexts::correctShort(const QString& value) const {
    return u"Не хватает "_qs + value;
}

QString DeliveryTexts::correctExtra(const QString& value) const {
    return u"Лишние "_qs + value;
}

// Joins the pieces in the order given, with middle dots between them. Empty pieces are not
// skipped, so an empty a would leave two dots in a row.
QString DeliveryTexts::correctionTitle(const QString& number, const QString& a, const QString& b) const {
    return u"№ "_qs + number + u" · "_qs + a + u" · "_qs + b;
}

// Names events, not states, so CANCELLED is the noun "Отмена" here but "Отменён" in orderStatus.
// Codes repeat between the tables with different wording, and a code must be looked up in the
// table of its own field.
QString DeliveryTexts::historyKind(const QString& code) const {
    static const TextMap map{
        {u"ORDER_CREATED"_qs, u"Создан заказ"_qs},
        {u"STATUS_CHANGED"_qs, u"Статус"_qs},
        {u"CANCELLED"_qs, u"Отмена"_qs},
        {u"ITEM_ADDED"_qs, u"Добавлена позиция"_qs},
        {u"ITEM_REMOVED"_qs, u"Удалена позиция"_qs},
        {u"QUANTITY_CHANGED"_qs, u"Количество"_qs},
        {u"PRICE_CHANGED"_qs, u"Цена"_qs},
        {u"DISCOUNT_CHANGED"_qs, u"Скидка"_qs},
        {u"PAYMENT_TYPE_CHANGED"_qs, u"Сменили способ оплаты"_qs},
        {u"KITCHEN_STARTED_EARLY"_qs, u"Начато раньше расчёта («Начать сейчас»)"_qs},
        {u"ORDER_RENUMBERED"_qs, u"Номер изменён (номер своего рабочего дня)"_qs},
        {u"PAYMENT"_qs, u"Оплата"_qs},
        {u"PARTIAL_PAYMENT"_qs, u"Частичная оплата"_qs},
        {u"PAYMENT_FAILED"_qs, u"Оплата не прошла"_qs},
        {u"REFUND"_qs, u"Возврат"_qs},
        {u"RECEIPT_PRINTED"_qs, u"Печать чека"_qs},
        {u"RECEIPT_REPRINTED"_qs, u"Перепечатка чека"_qs},
        {u"RISK_EVENT"_qs, u"Опасная операция"_qs},
    };
    return _pick(map, code, u"Операция"_qs);
}

// Finer wording for risky operations, for which historyKind has only the general RISK_EVENT
// caption. ITEM_REMOVED here means removal after payment, while in historyKind it is any removal.
// Note also RECEIPT_REPRINT here against RECEIPT_REPRINTED there.
QString DeliveryTexts::historyRisk(const QString& code) const {
    static const TextMap map{
        {u"ITEM_REMOVED"_qs, u"Удаление позиции после оплаты"_qs},
        {u"EDIT_AFTER_PAYMENT"_qs, u"Изменение оплаченного заказа"_qs},
        {u"DISCOUNT"_qs, u"Скидка вручную"_qs},
        {u"FOREIGN_PIN"_qs, u"Подтверждение чужим PIN"_qs},
        {u"DRAWER_OPEN"_qs, u"Денежный ящик открыт без продажи"_qs},
        {u"CANCEL"_qs, u"Отмена заказа"_qs},
        {u"REFUND"_qs, u"Возврат"_qs},
        {u"RECEIPT_REPRINT"_qs, u"Перепечатка чека"_qs},
        {u"CASH_IN"_qs, u"Внесение в кассу"_qs},
        {u"CASH_OUT"_qs, u"Изъятие из кассы"_qs},
        {u"CUSTODY_CORRECTION"_qs, u"Исправление денег на кассире"_qs},
        {u"PAYMENT_CORRECTION"_qs, u"Исправление оплаты заказа"_qs},
    };
    return _pick(map, code, u"Особая операция"_qs);
}

// Captions are capitalised for standalone use; historyPrinter lowers the case of the status it
// receives, so the same words also fit after a colon.
QString DeliveryTexts::printJobStatus(const QString& code) const {
    static const TextMap map{
        {u"PENDING"_qs, u"В очереди"_qs},   {u"CLAIMED"_qs, u"Печатается"_qs},
        {u"SUCCEEDED"_qs, u"Напечатан"_qs}, {u"FAILED"_qs, u"Ошибка"_qs},
        {u"CANCELLED"_qs, u"Отменён"_qs},
    };
    return _pick(map, code, u"Статус уточняется"_qs);
}

QString DeliveryTexts::historyRefundChannel(const QString& code) const {
    return code == u"KASPI_TRANSFER" ? u"Переводом Kaspi"_qs : u"Тем же способом"_qs;
}

// The kind selects the caption, while code is the text printed after it, such as a promo code.
// With added false, kind LOYALTY and amount "300 ₸" alone, the result is "Сняли: бонусы, 300 ₸".
QString DeliveryTexts::historyDiscountChange(bool added, const std::optional<QString>& amount,
                                             const std::optional<QString>& code, const QString& kind,
                                             const std::optional<QString>& percent) const {
    static const TextMap kinds{
        {u"MANUAL"_qs, u"скидка вручную"_qs},
        {u"PROMO_CODE"_qs, u"скидка по промокоду"_qs},
        {u"LOYALTY"_qs, u"бонусы"_qs},
        {u"AGGREGATOR"_qs, u"скидка агрегатора"_qs},
    };
    // Words the action and the kind first, since _discountChange takes finished captions. Its last
    // three arguments must stay in the order amount, code, percent.
    return _discountChange(added ? u"Добавили"_qs : u"Сняли"_qs, _pick(kinds, kind, u"скидка"_qs), amount,
                           code, percent);
}

QString DeliveryTexts::historyDiscountState(const QString& discount, const QString& total) const {
    return u"скидка заказа "_qs + discount + u", итог "_qs + total;
}

// Quantity "2" at "1200 ₸" with total "2400 ₸" gives "2 шт по 1200 ₸, всего 2400 ₸". Both prices
// are printed as received; the total is not multiplied out or checked here.
QString DeliveryTexts::historyItemState(const QString& quantity, const QString& price,
                                        const QString& lineTotal) const {
    // For a single piece the unit price is dropped and only the line total shown. The fixed "1"
    // also keeps a quantity such as "1.000" from appearing as "1,000 шт".
    if (_isOnePiece(quantity))
        return u"1 шт, "_qs + lineTotal;
    return _quantity(quantity) + u" шт по "_qs + price + u", всего "_qs + lineTotal;
}

QString DeliveryTexts::historyPaidOf(const QString& paid, const QString& total) const {
    return u"Оплачено "_qs + paid + u" из "_qs + total;
}

// A failed refund must not read as money returned, so it gets its own sentence: "1500 ₸" gives
// "Возврат 1500 ₸ не прошёл" on failure and "Вернули 1500 ₸" otherwise.
QString DeliveryTexts::historyRefund(const QString& amount, bool failed) const {
    if (failed)
        return u"Возврат "_qs + amount + u" не прошёл"_qs;
    return u"Вернули "_qs + amount;
}

QString DeliveryTexts::historyReason(const QString& text) const {
    return u"Причина: "_qs + text;
}

QString DeliveryTexts::historyComment(const QString& text) const {
    return u"Комментарий: "_qs + text;
}

QString DeliveryTexts::historyAmount(const QString& amount) const {
    return u"Сумма "_qs + amount;
}

// Only the status is lowered, because it follows a colon; the printer name keeps its case. A
// status of "Напечатан" ends the line as "напечатан".
QString DeliveryTexts::historyPrinter(const QString& printer, const QString& status) const {
    return u"Принтер «"_qs + printer + u"»: "_qs + status.toLower();
}

// The no-break space keeps the number sign and the number on one line when the text wraps.
// QString::number prints plain digits without grouping.
QString DeliveryTexts::historyReprintNo(int n) const {
    return u"Повтор №\u00A0"_qs + QString::number(n);
}

QString DeliveryTexts::historyNotRecorded(const QString& date) const {
    return u"Изменения позиций до "_qs + date + u" не записывались"_qs;
}

QString DeliveryTexts::historyPayment(const QString& a, const QString& b) const {
    return a + u", "_qs + b;
}

// APPROVED and USED are separate steps: consent given, then applied at the till. CANCELLED covers
// both a withdrawn and an expired request.
QString DeliveryTexts::approvalStatus(const QString& code) const {
    static const TextMap map{
        {u"APPROVED"_qs, u"Подтверждено"_qs},
        {u"USED"_qs, u"Применено на кассе"_qs},
        {u"REJECTED"_qs, u"Отказано"_qs},
        {u"CANCELLED"_qs, u"Отозван или истёк"_qs},
    };
    // Unlike the neutral fallbacks elsewhere, this one carries meaning: a pending request has no
    // entry of its own and is worded here. Any unlisted code therefore also reads as still
    // waiting, so a new final status needs its own entry.
    return _pick(map, code, u"Ждёт ответа"_qs);
}

// The caption for the text sent with a request depends on the request kind: for SHIFT_CLOSE it
// says what is left, for cancellations and refunds it is a comment, and for everything else a
// reason.
QString DeliveryTexts::requestReasonLabel(const QString& kind) const {
    static const TextMap map{
        {u"SHIFT_CLOSE"_qs, u"Осталось"_qs},
        {u"ORDER_CANCEL"_qs, u"Комментарий"_qs},
        {u"REFUND"_qs, u"Комментарий"_qs},
    };
    return _pick(map, kind, u"Причина"_qs);
}

QString DeliveryTexts::requestedBy(const QString& name, const QString& when) const {
    return u"Просит "_qs + name + u", "_qs + when;
}

QString DeliveryTexts::answeredBy(const QString& name) const {
    return u"ответил "_qs + name;
}

QString DeliveryTexts::orderNo(const QString& number) const {
    return u"заказ № "_qs + number;
}

QString DeliveryTexts::manualDiscount(const QString& value) const {
    return u"Ручная скидка "_qs + value;
}

QString DeliveryTexts::discountOverPromotion(const QString& value) const {
    return u"Скидка "_qs + value + u" к заказу с акцией"_qs;
}

// Any direction other than "IN" is worded as a withdrawal. For example "IN", "5000 ₸" and "Размен"
// give "Внесение 5000 ₸: Размен".
QString DeliveryTexts::cashOperationWhat(const QString& direction, const QString& amount,
                                         const QString& typeName) const {
    // The parentheses are needed because + binds tighter than ?:. Without them the "IN" case would
    // return just "Внесение", losing the amount and the type.
    return (direction == u"IN" ? u"Внесение"_qs : u"Изъятие"_qs) + u' ' + amount + u": "_qs + typeName;
}

QString DeliveryTexts::noRevenueWhat(const QString& amount, const QString& typeName) const {
    return u"Без выручки "_qs + amount + u": "_qs + typeName;
}

// Takes a phrase such as refundTo or refundViaKaspi returns. "1500 ₸ наличными" with items "Пицца"
// and "Сок" gives "Возврат 1500 ₸ наличными: Пицца, Сок"; with no items the text ends before the
// colon.
QString DeliveryTexts::refundWhat(const QString& what, const QStringList& items) const {
    return _refundWhat(u"Возврат "_qs + what, items);
}

QString DeliveryTexts::refundViaKaspi(const QString& amount) const {
    return amount + u" переводом Kaspi"_qs;
}

// Each table value begins with its own space, so the amount and the method join without a
// separator in code. Keep that space in new entries.
QString DeliveryTexts::refundTo(const QString& amount, const QString& method) const {
    static const TextMap map{
        {u"CASH"_qs, u" наличными"_qs},
        {u"CARD"_qs, u" на карту"_qs},
        {u"KASPI"_qs, u" на Kaspi"_qs},
        {u"ONLINE"_qs, u" на карту гостя"_qs},
    };
    // The fallback is an empty string, so an unlisted method leaves the bare amount with no
    // trailing space.
    return amount + _pick(map, method, QString());
}

// The wording of the minutes is left to the shared duration text; only the lower-case "ещё" is
// added, to follow other text in a line.
QString DeliveryTexts::pausedFor(int minutes) const {
    return u"ещё "_qs + common().duration(minutes);
}

// A missing intercom has no entry and comes from the fallback, so an empty or unlisted code also
// reads as "no intercom".
QString DeliveryTexts::intercomStatus(const QString& code) const {
    static const TextMap map{
        {u"WORKS"_qs, u"Домофон работает"_qs},
        {u"BROKEN"_qs, u"Домофон не работает"_qs},
    };
    return _pick(map, code, u"Домофона нет"_qs);
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTexts::clearSearch() const {
    return QStringLiteral("Очистить поиск");
}

QString DeliveryTexts::noOrdersInPeriod() const {
    return QStringLiteral("За период заказов нет");
}

QString DeliveryTexts::allPayments() const {
    return QStringLiteral("Все оплаты");
}

QString DeliveryTexts::correcting() const {
    return QStringLiteral("Исправляем");
}

QString DeliveryTexts::correctSumOk() const {
    return QStringLiteral("Сумма сходится");
}

QString DeliveryTexts::correctRemoveWay() const {
    return QStringLiteral("Убрать способ");
}

QString DeliveryTexts::correctAddWay() const {
    return QStringLiteral("Добавить способ");
}

QString DeliveryTexts::correctWay() const {
    return QStringLiteral("Способ оплаты");
}

QString DeliveryTexts::correctBeforeHelp() const {
    return QStringLiteral("Отметьте оплаты, которые исправляете");
}

QString DeliveryTexts::noOperationsYet() const {
    return QStringLiteral("Операций пока нет");
}

QString DeliveryTexts::moreDetails() const {
    return QStringLiteral("Подробнее, по желанию");
}

// Forms a pair with withWriteOff; the two captions differ only in the preposition and ending, so
// reword them together.
QString DeliveryTexts::withoutWriteOff() const {
    return QStringLiteral("Без списания");
}

QString DeliveryTexts::withWriteOff() const {
    return QStringLiteral("Со списанием");
}

QString DeliveryTexts::recentAnswers() const {
    return QStringLiteral("Недавние ответы");
}

QString DeliveryTexts::pauseCleared() const {
    return QStringLiteral("Пауза снята");
}

QString DeliveryTexts::withoutApprovalPin() const {
    return QStringLiteral("Не задали PIN подтверждения");
}

QString DeliveryTexts::noRequests() const {
    return QStringLiteral("Запросов нет");
}

QString DeliveryTexts::awaitingAnswer() const {
    return QStringLiteral("Ждут ответа");
}

// The same word as approvalStatus gives for REJECTED. They are separate strings, so change both to
// keep one term on screen.
QString DeliveryTexts::refused() const {
    return QStringLiteral("Отказано");
}

QString DeliveryTexts::whyRefuse() const {
    return QStringLiteral("Почему отказать");
}

QString DeliveryTexts::fireTitle() const {
    return QStringLiteral("Блюда заказа выходят вместе");
}

// The spaces on both sides are part of the value, so it can be used directly as a separator: "A"
// and "B" become "A и B". Trimming it would run the words together.
QString DeliveryTexts::andSeparator() const {
    return QStringLiteral(" и ");
}

// Repeats the text of cancelReasonRequired, as confirmCancelOrder repeats cancelOrderButton.
// Editing one of a pair does not change the other.
QString DeliveryTexts::reasonRequired() const {
    return QStringLiteral("Причина, обязательно");
}

QString DeliveryTexts::confirmCancelOrder() const {
    return QStringLiteral("Отменить заказ");
}
