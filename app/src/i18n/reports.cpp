/*
 * Supplies the Russian wording of the reports: fixed captions, templates that wrap values, and two
 * tables that turn stored codes into labels. Amounts, dates and times arrive as ready strings and
 * are joined in unchanged, so formatting and currency are up to the caller. A numeric count serves
 * just to choose a word form. The methods keep no state between calls apart from the constant
 * tables, which are built on first use.
 */
#include "i18n/reports.h"

#include "format/display_forms.h"

#include <QHash>

QString ReportsTexts::reportFailed() const {
    return QStringLiteral("Отчёт не загрузился");
}
QString ReportsTexts::allChannels() const {
    return QStringLiteral("Все каналы");
}
QString ReportsTexts::colChannel() const {
    return QStringLiteral("Канал");
}
// States the counting rule behind the figures: orders handed out or delivered, by the branch's
// business day. If that rule changes, this wording has to change with it.
QString ReportsTexts::notesSold() const {
    return QStringLiteral("заказы выданы или доставлены, по бизнес-дню филиала");
}
QString ReportsTexts::downloadExcel() const {
    return QStringLiteral("Скачать Excel");
}
QString ReportsTexts::emptyPeriod() const {
    return QStringLiteral("За период ничего нет");
}
QString ReportsTexts::none() const {
    return QStringLiteral("нет");
}
QString ReportsTexts::goals() const {
    return QStringLiteral("Цели сети");
}
QString ReportsTexts::showMore() const {
    return QStringLiteral("Показать ещё");
}
QString ReportsTexts::allOrders() const {
    return QStringLiteral("Все заказы");
}
QString ReportsTexts::ordersFailed() const {
    return QStringLiteral("Заказы не загрузились");
}
QString ReportsTexts::receiptsFailed() const {
    return QStringLiteral("Приёмки не загрузились");
}
// Promises posted receipts with the newest on top, so the list shown under it has to be filtered
// and sorted that way.
QString ReportsTexts::receiptsNewest() const {
    return QStringLiteral("Проведённые приёмки, новые сверху");
}
QString ReportsTexts::noReceipts() const {
    return QStringLiteral("Приёмок за период нет");
}
// One text covers two causes, no access and no connection, so the user isn't told which of them
// occurred.
QString ReportsTexts::orderNotOpened() const {
    return QStringLiteral("Заказ не открылся: нет доступа или связи");
}
// The same word stands in colChannel() and in the last argument inside channel(), each as its own
// literal, so a rename has to touch all three.
QString ReportsTexts::receiptChannel() const {
    return QStringLiteral("Канал");
}
QString ReportsTexts::receiptType() const {
    return QStringLiteral("Тип");
}
QString ReportsTexts::receiptTime() const {
    return QStringLiteral("Время");
}
QString ReportsTexts::receiptShift() const {
    return QStringLiteral("Смена");
}
QString ReportsTexts::receiptCashier() const {
    return QStringLiteral("Кассир");
}
QString ReportsTexts::receiptGuest() const {
    return QStringLiteral("Гость");
}
QString ReportsTexts::receiptDelivery() const {
    return QStringLiteral("Доставка");
}
QString ReportsTexts::factPayment() const {
    return QStringLiteral("Оплата");
}
QString ReportsTexts::colDiscounts() const {
    return QStringLiteral("Скидки");
}
QString ReportsTexts::total() const {
    return QStringLiteral("Итого");
}
QString ReportsTexts::whereCounted() const {
    return QStringLiteral("Где эта продажа в учёте");
}
QString ReportsTexts::revenueInPnl() const {
    return QStringLiteral("Выручка в ОПиУ");
}
QString ReportsTexts::orderMoney() const {
    return QStringLiteral("Деньги заказа");
}
QString ReportsTexts::writeOffByRecipes() const {
    return QStringLiteral("Списание по техкартам");
}

// Maps a stored channel code to its label, for example KIOSK to «Киоск». WEB and PARTNER_SITE are
// separate entries with different labels. The generic word «Канал» is passed along for a code that
// the table lacks, so a new channel needs an entry here to be told apart.
QString ReportsTexts::channel(const QString& code) const {
    static const QHash<QString, QString> labels{{QStringLiteral("POS"), QStringLiteral("Касса")},
                                                {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
                                                {QStringLiteral("WEB"), QStringLiteral("Сайт")},
                                                {QStringLiteral("PARTNER_SITE"), QStringLiteral("Свой сайт")},
                                                {QStringLiteral("APP"), QStringLiteral("Приложение")},
                                                {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
                                                {QStringLiteral("KIOSK"), QStringLiteral("Киоск")}};
    return textsLookup(labels, code, QStringLiteral("Канал"));
}
QString ReportsTexts::fileSaved(const QString& file) const {
    return QStringLiteral("Файл «") + file + QStringLiteral("» сохранён");
}
QString ReportsTexts::pivotPrintSaved(const QString& file) const {
    return QStringLiteral("Сохранено для печати: ") + file;
}

QString ReportsTexts::pivotPrinted(const QString& date) const {
    return QStringLiteral("Сводная Ovelka, напечатано ") + date;
}
// Russian needs three forms, passed in the order one, few, many: 1 заказ, 3 заказа, 5 заказов.
// Swapping the arguments would still compile but give wrong grammar.
QString ReportsTexts::ordersWord(qint64 count) const {
    return plural(count, QStringLiteral("заказ"), QStringLiteral("заказа"), QStringLiteral("заказов"));
}
// The count comes twice: countText is what the reader sees, while count just selects the noun
// form, so both must describe the same number. With "1 250", 1250, "900 000" and "300 000" the
// result is «1 250 заказов: выручка 900 000, себестоимость 300 000».
QString ReportsTexts::ordersTotal(const QString& countText, qint64 count, const QString& revenue,
                                  const QString& cost) const {
    return countText + u' ' + ordersWord(count) + QStringLiteral(": выручка ") + revenue +
           QStringLiteral(", себестоимость ") + cost;
}
QString ReportsTexts::orderNo(const QString& number) const {
    return QStringLiteral("Заказ № ") + number;
}
// Repeats the opening of orderNo() as its own literal, so a change to the order number's look has
// to be made in both.
QString ReportsTexts::orderNoStaffSale(const QString& number) const {
    return QStringLiteral("Заказ № ") + number + QStringLiteral(", возврат продан сотруднику");
}
QString ReportsTexts::wholeOrder(const QString& amount) const {
    return QStringLiteral("весь заказ ") + amount;
}
QString ReportsTexts::costOf(const QString& amount) const {
    return QStringLiteral("себестоимость ") + amount;
}
QString ReportsTexts::shownOf(const QString& shown, const QString& total) const {
    return QStringLiteral("Показано ") + shown + QStringLiteral(" из ") + total;
}
// The unit is inserted as given, so a code such as kg has to go through unit() first. "Мука",
// "25", "кг", "310", "Центр" give «Мука: 25 кг по 310 · Центр».
QString ReportsTexts::receiptLine(const QString& item, const QString& quantity, const QString& unit,
                                  const QString& price, const QString& branch) const {
    return item + QStringLiteral(": ") + quantity + u' ' + unit + QStringLiteral(" по ") + price +
           QStringLiteral(" · ") + branch;
}
// Unlike channel(), this passes the code itself as the last lookup argument, so a unit missing
// from the table can still be shown by its code instead of a generic word.
QString ReportsTexts::unit(const QString& code) const {
    static const QHash<QString, QString> labels{{QStringLiteral("kg"), QStringLiteral("кг")},
                                                {QStringLiteral("l"), QStringLiteral("л")},
                                                {QStringLiteral("g"), QStringLiteral("г")},
                                                {QStringLiteral("ml"), QStringLiteral("мл")},
                                                {QStringLiteral("pcs"), QStringLiteral("шт.")}};
    return textsLookup(labels, code, code);
}
QString ReportsTexts::acceptedAt(const QString& time) const {
    return QStringLiteral("принят ") + time;
}
QString ReportsTexts::promisedBy(const QString& time) const {
    return QStringLiteral("обещали к ") + time;
}
// The parentheses matter because + binds tighter than ?:, and without them the time would be lost
// for delivered orders. With true and "14:05" the result is «доставлен 14:05», with false «выдан
// 14:05».
QString ReportsTexts::completedAt(bool delivered, const QString& time) const {
    return (delivered ? QStringLiteral("доставлен ") : QStringLiteral("выдан ")) + time;
}
// Starts with a comma because it continues a line already begun; it isn't meant to stand alone.
QString ReportsTexts::changeFrom(const QString& amount) const {
    return QStringLiteral(", сдача с ") + amount;
}
QString ReportsTexts::lineCode(const QString& code) const {
    return QStringLiteral("код ") + code;
}
QString ReportsTexts::lineDiscount(const QString& amount) const {
    return QStringLiteral("скидка на позицию ") + amount;
}
QString ReportsTexts::costAndPackaging(const QString& cost, const QString& packaging) const {
    return QStringLiteral("себестоимость ") + cost + QStringLiteral(" · упаковка ") + packaging;
}
// Both separators are fixed, so an empty part still leaves its dots in the line. Callers should
// pass three filled parts in display order.
QString ReportsTexts::paymentAt(const QString& a, const QString& b, const QString& c) const {
    return a + QStringLiteral(" · ") + b + QStringLiteral(" · ") + c;
}
QString ReportsTexts::numberOf(const QString& number) const {
    return QStringLiteral("№ ") + number;
}
