/*
 * Supplies the Russian wording for the courier side of delivery: button labels, table headings,
 * empty-list messages and short lines about cash, shifts, door payments and statistics. Plain
 * labels are fixed literals, while the phrase builders join names, amounts and times that arrive
 * already formatted, so currency and time formatting has to happen before the call. Lookups by
 * code use a table built on first use and hand _pick a last argument worded for whatever the table
 * leaves out. That fallback usually carries a real meaning, such as the 30-day period, so an
 * unlisted code shows plausible text and not an error.
 */
#include "i18n/delivery/delivery_texts.h"

#include "format/display_forms.h"

// Worded as an action, the exact reverse of makeAvailable; the two verbs have to stay a matching
// pair.
QString DeliveryTexts::makeUnavailable() const {
    return QStringLiteral("Снять с заказов");
}

QString DeliveryTexts::makeAvailable() const {
    return QStringLiteral("Вернуть к заказам");
}

QString DeliveryTexts::plate() const {
    return QStringLiteral("Госномер или идентификатор");
}

// The text tells the user that zero is refused as well, so it has to change together with the
// check that shows it.
QString DeliveryTexts::amountPositive() const {
    return QStringLiteral("Сумма: введите число больше нуля");
}

// "No such payments" suits a list narrowed by a filter; noDoorPayments is the wording for a day
// without any door payments.
QString DeliveryTexts::noneMatch() const {
    return QStringLiteral("Таких оплат нет");
}

QString DeliveryTexts::noDoorPayments() const {
    return QStringLiteral("За этот день оплат у двери нет");
}

// A product name, so it is not translated and reads the same in the Kazakh texts.
QString DeliveryTexts::filterKaspi() const {
    return QStringLiteral("Kaspi QR");
}

QString DeliveryTexts::doorKaspiNoPhoto() const {
    return QStringLiteral("Kaspi без фото чека");
}

QString DeliveryTexts::slipPhoto() const {
    return QStringLiteral("Фото чека");
}

QString DeliveryTexts::openPhoto() const {
    return QStringLiteral("Открыть фото");
}

QString DeliveryTexts::noDeliveriesInPeriod() const {
    return QStringLiteral("За период доставок нет");
}

QString DeliveryTexts::colOrderWaited() const {
    return QStringLiteral("Заказ ждал");
}

QString DeliveryTexts::colCourierWaited() const {
    return QStringLiteral("Курьер ждал");
}

QString DeliveryTexts::colKmPerOrder() const {
    return QStringLiteral("Км на заказ");
}

QString DeliveryTexts::colOnTime() const {
    return QStringLiteral("Вовремя");
}

// Starts in lower case, like onTime and noData, so that it can stand inside a longer line; column
// headings such as colOnTime are capitalised.
QString DeliveryTexts::shiftNotFound() const {
    return QStringLiteral("смена не найдена");
}

QString DeliveryTexts::byShift() const {
    return QStringLiteral("По сменам");
}

QString DeliveryTexts::byCourier() const {
    return QStringLiteral("По курьерам");
}

QString DeliveryTexts::byMode() const {
    return QStringLiteral("По режимам");
}

QString DeliveryTexts::metricsIntro() const {
    // The compiler joins the two literals into one. The space after "на" closes the first literal
    // and must stay, or the words run together as "настроку".
    return QStringLiteral("Доставленные заказы филиала по режиму, в котором собрана поездка. Нажмите на "
                          "строку, чтобы увидеть доставки.");
}

QString DeliveryTexts::backToBoard() const {
    return QStringLiteral("Назад к доске");
}

QString DeliveryTexts::onTime() const {
    return QStringLiteral("вовремя");
}

QString DeliveryTexts::noDeliveries() const {
    return QStringLiteral("Доставок нет");
}

QString DeliveryTexts::noData() const {
    return QStringLiteral("нет данных");
}

QString DeliveryTexts::cashIn() const {
    return QStringLiteral("Принято наличными");
}

QString DeliveryTexts::cashStart() const {
    return QStringLiteral("Наличные на начало");
}

QString DeliveryTexts::noRows() const {
    return QStringLiteral("Строк нет");
}

QString DeliveryTexts::allRows() const {
    return QStringLiteral("Все строки");
}

// Asks for at least one section, so it belongs to the case where the selection is empty.
QString DeliveryTexts::exportNone() const {
    return QStringLiteral("Выберите хотя бы один раздел");
}

// Describes the file's layout, one block with its own heading per section, and so has to follow
// what the export writes.
QString DeliveryTexts::exportNote() const {
    return QStringLiteral("Файл CSV для Excel: каждый раздел своим блоком с заголовком");
}

QString DeliveryTexts::exportTitle() const {
    return QStringLiteral("Что выгрузить");
}

QString DeliveryTexts::exportExcel() const {
    return QStringLiteral("Выгрузить в Excel");
}

QString DeliveryTexts::openFigure() const {
    // The first literal ends in "из " with its space; the sentence goes on in the second one.
    return QStringLiteral("Нажмите на цифру или на строку курьера: откроются заказы, смены или операции, из "
                          "которых сложена цифра");
}

// Names orders, cash and shifts together, so it is true only when all three are absent for the
// chosen days.
QString DeliveryTexts::noCourierData() const {
    return QStringLiteral("За эти дни у курьеров нет заказов, наличных и смен");
}

// States the access rule in words: the salary right must cover all branches, not just one. The
// method itself checks nothing.
QString DeliveryTexts::earningsHidden() const {
    return QStringLiteral("Заработок за доставки видит тот, у кого есть право на зарплату во всех филиалах");
}

// Orders are dated by the order's working day, but cash and shifts by the branch's day. Figures
// side by side can therefore cover different day limits, which is what this note explains.
QString DeliveryTexts::statsNote() const {
    return QStringLiteral("заказы по рабочему дню заказа, наличные и смены по дню филиала");
}

QString DeliveryTexts::allCouriers() const {
    return QStringLiteral("Все курьеры");
}

QString DeliveryTexts::courier() const {
    return QStringLiteral("Курьер");
}

QString DeliveryTexts::rejectSettlementButton() const {
    return QStringLiteral("Отклонить");
}

QString DeliveryTexts::referenceLabel() const {
    return QStringLiteral("Комментарий");
}

// Carries the tenge sign in the label, so the value beside it can be a bare number.
QString DeliveryTexts::cashAmountLabel() const {
    return QStringLiteral("Сумма, ₸");
}

QString DeliveryTexts::acceptCashButton() const {
    return QStringLiteral("Принять");
}

QString DeliveryTexts::deliveriesColumn() const {
    return QStringLiteral("Доставок");
}

QString DeliveryTexts::exportButton() const {
    return QStringLiteral("Выгрузить");
}

QString DeliveryTexts::shiftLabel() const {
    return QStringLiteral("Смена");
}

QString DeliveryTexts::handedOverLabel() const {
    return QStringLiteral("Сдано");
}

QString DeliveryTexts::downloadPhoto() const {
    return QStringLiteral("Скачать");
}

QString DeliveryTexts::filterAll() const {
    return QStringLiteral("Все");
}

QString DeliveryTexts::colTime() const {
    return QStringLiteral("Время");
}

QString DeliveryTexts::colAmount() const {
    return QStringLiteral("Сумма");
}

// Codes in the order they are listed, with walking last. A new code also needs a row in vehicle(),
// in Russian and in Kazakh, or it will be shown as going on foot.
QStringList DeliveryTexts::vehicleCodes() const {
    return {u"CAR"_qs, u"MOTORBIKE"_qs, u"SCOOTER"_qs, u"BICYCLE"_qs, u"FOOT"_qs};
}

// FOOT has no row of its own: vehicle("CAR") finds "Автомобиль", while vehicle("FOOT") misses the
// table and gets "Пешком" as the fallback. An unknown code reads the same way.
QString DeliveryTexts::vehicle(const QString& code) const {
    // Static, so the table is built once, on the first call, and shared by later calls; it must
    // not depend on the argument or on the object.
    static const TextMap map{
        {u"CAR"_qs, u"Автомобиль"_qs},
        {u"MOTORBIKE"_qs, u"Мотоцикл"_qs},
        {u"SCOOTER"_qs, u"Скутер"_qs},
        {u"BICYCLE"_qs, u"Велосипед"_qs},
    };
    return _pick(map, code, u"Пешком"_qs);
}

// The values are in lower case because they are made to sit in the middle of a phrase, as the
// method argument of rejectSettlement does.
QString DeliveryTexts::settlementMethod(const QString& code) const {
    static const TextMap map{
        {u"CASH_TO_TILL"_qs, u"наличные на кассу"_qs},
        {u"KASPI_GOLD_TRANSFER"_qs, u"перевод Kaspi Gold"_qs},
    };
    return _pick(map, code, u"другой способ"_qs);
}

// Full title with the vehicle's owner or name added; vehicleLabel is the same word without the
// colon.
QString DeliveryTexts::vehicleTitle(const QString& name) const {
    return u"Транспорт: "_qs + name;
}

QString DeliveryTexts::unavailableTitle(const QString& name) const {
    return name + u": недоступен для новых заказов"_qs;
}

QString DeliveryTexts::cashOnHand(const QString& amount) const {
    return u"наличных: "_qs + amount;
}

QString DeliveryTexts::onHand(const QString& amount) const {
    return u"На руках: "_qs + amount;
}

// Label first and number last, so the noun needs no agreement: "доставок в руках: 1" and "доставок
// в руках: 5" are both correct. deliveries() puts the number first and has to choose a form.
QString DeliveryTexts::deliveriesInHand(int count) const {
    return u"доставок в руках: "_qs + QString::number(count);
}

QString DeliveryTexts::createdAt(const QString& time) const {
    return u"создано "_qs + time;
}

QString DeliveryTexts::acceptCashTitle(const QString& name) const {
    return u"Принять наличные на кассу: "_qs + name;
}

// Three strings in a row, so swapped arguments would still compile. With "наличные на кассу",
// "5000 ₸" and "Иван" the result is "Отклонить наличные на кассу 5000 ₸, Иван".
QString DeliveryTexts::rejectSettlement(const QString& method, const QString& amount,
                                        const QString& name) const {
    return u"Отклонить "_qs + method + u' ' + amount + u", "_qs + name;
}

QString DeliveryTexts::fileSaved(const QString& value) const {
    return u"Файл «"_qs + value + u"» сохранён"_qs;
}

QString DeliveryTexts::reconciliationTitle(const QString& name) const {
    return u"Сверка курьера · "_qs + name;
}

// Uses the same label-then-number order as deliveriesInHand to avoid plural forms.
QString DeliveryTexts::paymentsCount(int count) const {
    return u"оплат: "_qs + QString::number(count);
}

QString DeliveryTexts::atDoorBy(const QString& name, const QString& when) const {
    return u"У двери, курьер "_qs + name + u" · "_qs + when;
}

QString DeliveryTexts::slipNumber(const QString& ref) const {
    return u"Номер чека: "_qs + ref;
}

QString DeliveryTexts::changeGiven(const QString& amount) const {
    return u"выдана сдача "_qs + amount;
}

// Only "today" and "week" have rows, in lower case unlike the other codes here; anything else is
// labelled as 30 days. A new period needs its own row, or its label will name the wrong span.
QString DeliveryTexts::period(const QString& code) const {
    static const TextMap map{
        {u"today"_qs, u"Сегодня"_qs},
        {u"week"_qs, u"7 дней"_qs},
    };
    return _pick(map, code, u"30 дней"_qs);
}

QString DeliveryTexts::dispatchMode(const QString& code) const {
    static const TextMap map{
        {u"QUEUE"_qs, u"По очереди"_qs},
        {u"FASTEST"_qs, u"По скорости доставки"_qs},
        {u"MANUAL"_qs, u"Диспетчер вручную"_qs},
    };
    // Here the fallback really means "no mode recorded", so it also suits an empty code.
    return _pick(map, code, u"Без записи режима"_qs);
}

// The number comes first, so the noun must agree with it. The forms are passed in the order one,
// few, many: 1 доставка, 2 доставки, 5 доставок.
QString DeliveryTexts::deliveries(int count) const {
    return QString::number(count) + u' ' + plural(count, u"доставка"_qs, u"доставки"_qs, u"доставок"_qs);
}

// No percent sign is added; it has to be part of the string passed in.
QString DeliveryTexts::onTimeValue(const QString& percent) const {
    return u"вовремя "_qs + percent;
}

QString DeliveryTexts::orderWaited(const QString& duration) const {
    return u"заказ ждал "_qs + duration;
}

QString DeliveryTexts::courierWaited(const QString& duration) const {
    return u"курьер ждал "_qs + duration;
}

QString DeliveryTexts::kmPerOrder(const QString& km) const {
    return km + u" км на заказ"_qs;
}

// Inside the body, km is the parameter, which hides the method of the same name.
QString DeliveryTexts::km(const QString& km) const {
    return km + u" км"_qs;
}

QString DeliveryTexts::lateBy(const QString& duration) const {
    return u"опоздание "_qs + duration;
}

QString DeliveryTexts::deliveredAt(const QString& time) const {
    return u"доставлен "_qs + time;
}

QString DeliveryTexts::shiftSince(const QString& day) const {
    return u"смена с "_qs + day;
}

// Headings for the statistics table, keyed by column code. Several are too short to stand alone,
// such as "На начало" or "Сдано", and rely on the cash columns around them.
QString DeliveryTexts::statsColumn(const QString& code) const {
    static const TextMap map{
        {u"DELIVERED"_qs, u"Доставлено"_qs},
        {u"REVENUE"_qs, u"На сумму"_qs},
        {u"EARNINGS"_qs, u"Заработок за доставки"_qs},
        {u"ZONE"_qs, u"Зона"_qs},
        {u"AVG_RIDE"_qs, u"Среднее в пути"_qs},
        {u"LATE"_qs, u"Позже цели"_qs},
        {u"LATE_GUEST"_qs, u"Позже обещанного гостю"_qs},
        {u"CASH_START"_qs, u"На начало"_qs},
        {u"CASH_ACCEPTED"_qs, u"Принято"_qs},
        {u"CASH_HANDED"_qs, u"Сдано"_qs},
        {u"CASH_END"_qs, u"Долг на конец"_qs},
        {u"NOT_DELIVERED"_qs, u"Не вручён"_qs},
        {u"CANCELLED"_qs, u"Отменён после назначения"_qs},
        {u"SHIFTS"_qs, u"Смен"_qs},
        {u"HOURS"_qs, u"Часы"_qs},
        {u"PER_HOUR"_qs, u"Доставок в час"_qs},
        {u"TRIPS"_qs, u"Поездок"_qs},
    };
    // "Orders in them" refers back to the trips of the TRIPS column, so it only makes sense next
    // to that heading. Any other code without a row would get this text too.
    return _pick(map, code, u"Заказов в них"_qs);
}

// Packs statsColumn as a plain callable, for code that needs a heading lookup without knowing this
// class.
std::function<QString(const QString&)> DeliveryTexts::statsColumnFunction() const {
    // The lambda keeps the bare this pointer, so the texts object must outlive every copy of the
    // returned function.
    return [this](const QString& code) { return statsColumn(code); };
}

// Long descriptions that say what a section contains; statsHeading has the short titles. Orders by
// zone are described under MAIN here, so ZONES has no row and would get the text about trips with
// several orders.
QString DeliveryTexts::statsSection(const QString& code) const {
    static const TextMap map{
        {u"MAIN"_qs, u"Основное: заказы, сумма и заработок курьеров, заказы по зонам"_qs},
        {u"TIME"_qs, u"Время от «забрал» до «доставил» и опоздания"_qs},
        {u"CASH"_qs, u"Наличные: принято, сдано, долг на конец"_qs},
        {u"RETURNS"_qs, u"«Не вручён» с причинами и отмены после назначения"_qs},
        {u"SHIFTS"_qs, u"Смены, часы и доставок в час"_qs},
    };
    return _pick(map, code, u"Поездки с несколькими заказами"_qs);
}

// Unlike statsSection, this has a separate ZONES row, because the MAIN section is headed in two
// parts: earnings and zones.
QString DeliveryTexts::statsHeading(const QString& code) const {
    static const TextMap map{
        {u"MAIN"_qs, u"Курьеры: заказы и заработок"_qs}, {u"ZONES"_qs, u"Заказы курьеров по зонам"_qs},
        {u"TIME"_qs, u"Время и опоздания"_qs},           {u"CASH"_qs, u"Наличные курьеров"_qs},
        {u"RETURNS"_qs, u"«Не вручён» и отмены"_qs},     {u"SHIFTS"_qs, u"Смены и часы"_qs},
    };
    return _pick(map, code, u"Поездки с несколькими заказами"_qs);
}

// The no-break spaces keep the word, the number sign and the number on one line, so "Заказ № 12"
// cannot wrap in the middle.
QString DeliveryTexts::statsOrder(int n) const {
    return u"Заказ\u00A0№\u00A0"_qs + QString::number(n);
}

QString DeliveryTexts::rideOf(const QString& duration) const {
    return u"в пути "_qs + duration;
}

QString DeliveryTexts::earningsOf(const QString& amount) const {
    return u"курьеру "_qs + amount;
}

// The separator is added even when the reason is empty, so callers should pass a filled one.
QString DeliveryTexts::manualPriceOf(const QString& amount, const QString& reason) const {
    return u"цена вручную "_qs + amount + u" · "_qs + reason;
}

// Both counts come as strings: "12" and "3" give "12 · цена вручную: 3".
QString DeliveryTexts::zoneManualCount(const QString& orders, const QString& manual) const {
    return orders + u" · цена вручную: "_qs + manual;
}

// Joins two ready texts with the same middle dot as the other lines here, which keeps the
// separator uniform.
QString DeliveryTexts::figureOf(const QString& a, const QString& b) const {
    return a + u" · "_qs + b;
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTexts::noCouriers() const {
    return QStringLiteral("У филиала нет курьеров");
}

QString DeliveryTexts::awaitingConfirmation() const {
    return QStringLiteral("Ожидают подтверждения");
}

QString DeliveryTexts::vehicleLabel() const {
    return QStringLiteral("Транспорт");
}

// The same words as acceptCashTitle without the name; reword both together.
QString DeliveryTexts::acceptCash() const {
    return QStringLiteral("Принять наличные на кассу");
}

QString DeliveryTexts::reconciliation() const {
    return QStringLiteral("Сверка курьера");
}

QString DeliveryTexts::colSlip() const {
    return QStringLiteral("Номер чека");
}

QString DeliveryTexts::colMethod() const {
    return QStringLiteral("Способ");
}

// Covers a missing slip photo for any payment; doorKaspiNoPhoto narrows it to Kaspi, and
// noSlipPhoto is the message for a single payment.
QString DeliveryTexts::filterNoPhoto() const {
    return QStringLiteral("Без фото чека");
}

QString DeliveryTexts::doorCard() const {
    return QStringLiteral("Картой у двери");
}

QString DeliveryTexts::doorKaspi() const {
    return QStringLiteral("Kaspi QR у двери");
}

QString DeliveryTexts::doorCash() const {
    return QStringLiteral("Наличные у двери");
}

QString DeliveryTexts::doorPaymentsDay() const {
    return QStringLiteral("Оплаты у двери за день");
}

QString DeliveryTexts::noSlipPhoto() const {
    return QStringLiteral("Фото чека нет");
}

QString DeliveryTexts::statsTotal() const {
    return QStringLiteral("Итого");
}
