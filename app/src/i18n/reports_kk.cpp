/*
 * Supplies the Kazakh wording of the reports as overrides of ReportsTexts. Fixed texts return a
 * literal; texts with parameters join literals and ready-made strings in Kazakh word order, which
 * can differ from the parameter order. Numbers, dates and amounts arrive as text and go in as they
 * are, except in changeFrom, where kkCase gives the amount its case ending. Channel names come
 * from a table built on first use and unit names from TabroStringsKk, so the calls need no
 * particular order.
 */
#include "i18n/reports_kk.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

#include <QHash>

QString ReportsTextsKk::reportFailed() const {
    return QStringLiteral("Есеп жүктелмеді");
}
QString ReportsTextsKk::allChannels() const {
    return QStringLiteral("Барлық арналар");
}
QString ReportsTextsKk::colChannel() const {
    return QStringLiteral("Арна");
}
// Tells the user the counting rule: issued or delivered orders, by the branch's business day. If
// the reports count differently, this text has to follow.
QString ReportsTextsKk::notesSold() const {
    return QStringLiteral("берілген немесе жеткізілген тапсырыстар, филиалдың бизнес-күні бойынша");
}
QString ReportsTextsKk::downloadExcel() const {
    return QStringLiteral("Excel жүктеп алу");
}
QString ReportsTextsKk::emptyPeriod() const {
    return QStringLiteral("Кезеңде ештеңе жоқ");
}
QString ReportsTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString ReportsTextsKk::goals() const {
    return QStringLiteral("Желі мақсаттары");
}

// An empty code and an unlisted one are separate cases: "" gives the general word "Арна", while a
// code outside the table goes to textsLookup with "Басқа арна" (another channel) as the last
// argument.
QString ReportsTextsKk::channel(const QString& code) const {
    // Built once, on the first call. QHash compares keys by case, so "pos" is not the key "POS".
    static const QHash<QString, QString> labels{{QStringLiteral("POS"), QStringLiteral("Касса")},
                                                {QStringLiteral("OPERATOR"), QStringLiteral("Қоңырау")},
                                                {QStringLiteral("WEB"), QStringLiteral("Сайт")},
                                                {QStringLiteral("PARTNER_SITE"), QStringLiteral("Өз сайты")},
                                                {QStringLiteral("APP"), QStringLiteral("Қосымша")},
                                                {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
                                                {QStringLiteral("KIOSK"), QStringLiteral("Киоск")}};
    if (code.isEmpty())
        return QStringLiteral("Арна");
    return textsLookup(labels, code, QStringLiteral("Басқа арна"));
}
QString ReportsTextsKk::fileSaved(const QString& file) const {
    return QStringLiteral("«") + file + QStringLiteral("» файлы сақталды");
}
QString ReportsTextsKk::pivotPrintSaved(const QString& file) const {
    return QStringLiteral("Басып шығару үшін сақталды: ") + file;
}
QString ReportsTextsKk::showMore() const {
    return QStringLiteral("Тағы көрсету");
}
QString ReportsTextsKk::allOrders() const {
    return QStringLiteral("Барлық тапсырыстар");
}
QString ReportsTextsKk::ordersFailed() const {
    return QStringLiteral("Тапсырыстар жүктелмеді");
}
// Here and in receiptsNewest and noReceipts the word is "қабылдау", an intake of goods. The labels
// from receiptChannel on describe an order instead: its shift, cashier, guest and delivery.
QString ReportsTextsKk::receiptsFailed() const {
    return QStringLiteral("Қабылдаулар жүктелмеді");
}
QString ReportsTextsKk::receiptsNewest() const {
    return QStringLiteral("Өткізілген қабылдаулар, жаңалары жоғарыда");
}
QString ReportsTextsKk::noReceipts() const {
    return QStringLiteral("Кезеңде қабылдау болмады");
}
QString ReportsTextsKk::orderNotOpened() const {
    return QStringLiteral("Тапсырыс ашылмады: рұқсат немесе байланыс жоқ");
}
QString ReportsTextsKk::receiptChannel() const {
    return QStringLiteral("Арна");
}
QString ReportsTextsKk::receiptType() const {
    return QStringLiteral("Түрі");
}
QString ReportsTextsKk::receiptTime() const {
    return QStringLiteral("Уақыты");
}
QString ReportsTextsKk::receiptShift() const {
    return QStringLiteral("Ауысым");
}
QString ReportsTextsKk::receiptCashier() const {
    return QStringLiteral("Кассир");
}
QString ReportsTextsKk::receiptGuest() const {
    return QStringLiteral("Қонақ");
}
QString ReportsTextsKk::receiptDelivery() const {
    return QStringLiteral("Жеткізу");
}
QString ReportsTextsKk::factPayment() const {
    return QStringLiteral("Төлем");
}
QString ReportsTextsKk::colDiscounts() const {
    return QStringLiteral("Жеңілдіктер");
}
QString ReportsTextsKk::total() const {
    return QStringLiteral("Жиыны");
}
QString ReportsTextsKk::whereCounted() const {
    return QStringLiteral("Бұл сатылым есепте қай жерде");
}
QString ReportsTextsKk::revenueInPnl() const {
    return QStringLiteral("ОПиУ-дағы түсім");
}
QString ReportsTextsKk::orderMoney() const {
    return QStringLiteral("Тапсырыс ақшасы");
}
QString ReportsTextsKk::writeOffByRecipes() const {
    return QStringLiteral("Техкарталар бойынша есептен шығару");
}

QString ReportsTextsKk::pivotPrinted(const QString& date) const {
    return QStringLiteral("Ovelka жиынтығы, басылған күні ") + date;
}
// The count has no effect because a Kazakh noun stays singular after a number: 1 тапсырыс, 5
// тапсырыс.
QString ReportsTextsKk::ordersWord(qint64) const {
    return QStringLiteral("тапсырыс");
}
// The count comes twice, and only its text form is used, since no plural has to be chosen. "12",
// "50 000 ₸" and "18 000 ₸" give "12 тапсырыс: түсім 50 000 ₸, өзіндік құны 18 000 ₸".
QString ReportsTextsKk::ordersTotal(const QString& countText, qint64, const QString& revenue,
                                    const QString& cost) const {
    return countText + QStringLiteral(" тапсырыс: түсім ") + revenue + QStringLiteral(", өзіндік құны ") +
           cost;
}
QString ReportsTextsKk::orderNo(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" тапсырыс");
}
QString ReportsTextsKk::orderNoStaffSale(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" тапсырыс, қайтарым қызметкерге сатылды");
}
QString ReportsTextsKk::wholeOrder(const QString& amount) const {
    return QStringLiteral("бүкіл тапсырыс ") + amount;
}
QString ReportsTextsKk::costOf(const QString& amount) const {
    return QStringLiteral("өзіндік құны ") + amount;
}
// Kazakh names the whole first, so the parameters swap places: shown "20" of total "135" gives
// "135 ішінен 20 көрсетілді".
QString ReportsTextsKk::shownOf(const QString& shown, const QString& total) const {
    return total + QStringLiteral(" ішінен ") + shown + QStringLiteral(" көрсетілді");
}
// The unit goes in as given and is not looked up through unit(). The separators are fixed, so an
// empty part leaves its punctuation behind.
QString ReportsTextsKk::receiptLine(const QString& item, const QString& quantity, const QString& unit,
                                    const QString& price, const QString& branch) const {
    return item + QStringLiteral(": ") + quantity + u' ' + unit + QStringLiteral(", бағасы ") + price +
           QStringLiteral(" · ") + branch;
}
// Delegates to the general Kazakh strings so that a unit reads the same in reports as there; a
// change of unit names belongs in TabroStringsKk.
QString ReportsTextsKk::unit(const QString& code) const {
    return TabroStringsKk().unit(code);
}
QString ReportsTextsKk::acceptedAt(const QString& time) const {
    return QStringLiteral("қабылданды: ") + time;
}
QString ReportsTextsKk::promisedBy(const QString& time) const {
    return QStringLiteral("уәде етілген уақыт: ") + time;
}
// The parentheses matter: + binds tighter than ?:, so without them the time would join only
// "берілді: " and a delivered order would show none.
QString ReportsTextsKk::completedAt(bool delivered, const QString& time) const {
    return (delivered ? QStringLiteral("жеткізілді: ") : QStringLiteral("берілді: ")) + time;
}
// The ablative ending belongs to the amount itself, so kkCase runs before the joining. The leading
// comma makes this a tail for a text that already names something.
QString ReportsTextsKk::changeFrom(const QString& amount) const {
    return QStringLiteral(", ") + kkCase(amount, KkCase::abl) + QStringLiteral(" қайтарым");
}
QString ReportsTextsKk::lineCode(const QString& code) const {
    return QStringLiteral("коды ") + code;
}
QString ReportsTextsKk::lineDiscount(const QString& amount) const {
    return QStringLiteral("жеңілдік ") + amount;
}
QString ReportsTextsKk::costAndPackaging(const QString& cost, const QString& packaging) const {
    return QStringLiteral("өзіндік құны ") + cost + QStringLiteral(" · қаптама ") + packaging;
}
