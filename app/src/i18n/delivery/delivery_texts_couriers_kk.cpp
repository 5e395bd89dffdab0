/*
 * Gives the Kazakh wording for the same courier, cash, shift, door payment and statistics texts.
 * The codes and the structure match the Russian set, but the sentences are built for Kazakh, where
 * the verb closes the phrase, so the inserted value often lands in another place. Where a value
 * would need a case ending, many lines use a label and a colon instead, which lets times, dates
 * and names go in unchanged. Code lookups rely on a fallback text for the last choice, just as in
 * Russian, so a code added to one language has to be added to the other.
 */
#include "i18n/delivery/delivery_texts_kk.h"

QString DeliveryTextsKk::filterKaspi() const {
    return QStringLiteral("Kaspi QR");
}

QString DeliveryTextsKk::cashIn() const {
    return QStringLiteral("Қолма-қол қабылданды");
}

QString DeliveryTextsKk::courier() const {
    return QStringLiteral("Курьер");
}

// The button and the title from rejectSettlement share this verb; change them together so that the
// dialog and its button agree.
QString DeliveryTextsKk::rejectSettlementButton() const {
    return QStringLiteral("Қабылдамау");
}

QString DeliveryTextsKk::referenceLabel() const {
    return QStringLiteral("Түсініктеме");
}

QString DeliveryTextsKk::cashAmountLabel() const {
    return QStringLiteral("Сома, ₸");
}

QString DeliveryTextsKk::acceptCashButton() const {
    return QStringLiteral("Қабылдау");
}

QString DeliveryTextsKk::deliveriesColumn() const {
    return QStringLiteral("Жеткізу");
}

// Export and photo download use different words here, "Жүктеу" and "Жүктеп алу", as the Russian
// texts do.
QString DeliveryTextsKk::exportButton() const {
    return QStringLiteral("Жүктеу");
}

QString DeliveryTextsKk::shiftLabel() const {
    return QStringLiteral("Ауысым");
}

// The same word heads the CASH_HANDED column in statsColumn, so that the sum is recognisable in
// both places.
QString DeliveryTextsKk::handedOverLabel() const {
    return QStringLiteral("Тапсырылды");
}

QString DeliveryTextsKk::downloadPhoto() const {
    return QStringLiteral("Жүктеп алу");
}

// Also the text of statsTotal: Kazakh uses one word where Russian has "Все" for the filter and
// "Итого" for the total.
QString DeliveryTextsKk::filterAll() const {
    return QStringLiteral("Барлығы");
}

QString DeliveryTextsKk::colTime() const {
    return QStringLiteral("Уақыт");
}

QString DeliveryTextsKk::colAmount() const {
    return QStringLiteral("Сома");
}

// FOOT is left to the fallback "Жаяу" here as well, so an unlisted vehicle is shown as walking.
QString DeliveryTextsKk::vehicle(const QString& code) const {
    // Built once on first use and then only read, so later calls pay just for the lookup.
    static const TextMap map{
        {u"CAR"_qs, u"Автокөлік"_qs},
        {u"MOTORBIKE"_qs, u"Мотоцикл"_qs},
        {u"SCOOTER"_qs, u"Скутер"_qs},
        {u"BICYCLE"_qs, u"Велосипед"_qs},
    };
    return _pick(map, code, u"Жаяу"_qs);
}

// Lower-case phrases, ready to follow the colon in rejectSettlement.
QString DeliveryTextsKk::settlementMethod(const QString& code) const {
    static const TextMap map{
        {u"CASH_TO_TILL"_qs, u"кассаға қолма-қол ақша"_qs},
        {u"KASPI_GOLD_TRANSFER"_qs, u"Kaspi Gold аударымы"_qs},
    };
    return _pick(map, code, u"басқа тәсіл"_qs);
}

QString DeliveryTextsKk::vehicleTitle(const QString& name) const {
    return u"Көлік: "_qs + name;
}

// Says the courier does not take new orders, so the name is the subject and has to come first.
QString DeliveryTextsKk::unavailableTitle(const QString& name) const {
    return name + u": жаңа тапсырыс қабылдамайды"_qs;
}

QString DeliveryTextsKk::cashOnHand(const QString& amount) const {
    return u"қолма-қол: "_qs + amount;
}

QString DeliveryTextsKk::onHand(const QString& amount) const {
    return u"Қолда: "_qs + amount;
}

// The number stands after the colon, so the phrase is the same for any count: "қолдағы жеткізу:
// 0", "қолдағы жеткізу: 7".
QString DeliveryTextsKk::deliveriesInHand(int count) const {
    return u"қолдағы жеткізу: "_qs + QString::number(count);
}

// The colon stands in for a case ending on the time, so any time format can be passed.
QString DeliveryTextsKk::createdAt(const QString& time) const {
    return u"жасалды: "_qs + time;
}

QString DeliveryTextsKk::acceptCashTitle(const QString& name) const {
    return u"Қолма-қол ақшаны кассаға қабылдау: "_qs + name;
}

// The verb is set off by a colon, so the method, amount and name can follow in their basic form:
// "Қабылдамау: Kaspi Gold аударымы 5000 ₸, Иван".
QString DeliveryTextsKk::rejectSettlement(const QString& method, const QString& amount,
                                          const QString& name) const {
    return u"Қабылдамау: "_qs + method + u' ' + amount + u", "_qs + name;
}

// The file name comes first and the noun after it, the reverse of the Russian line; the quotation
// marks keep the name apart from the words around it.
QString DeliveryTextsKk::fileSaved(const QString& value) const {
    return u"«"_qs + value + u"» файлы сақталды"_qs;
}

QString DeliveryTextsKk::reconciliationTitle(const QString& name) const {
    return u"Курьермен салыстыру · "_qs + name;
}

QString DeliveryTextsKk::paymentsCount(int count) const {
    return u"төлемдер: "_qs + QString::number(count);
}

QString DeliveryTextsKk::atDoorBy(const QString& name, const QString& when) const {
    return u"Есік алдында, курьер "_qs + name + u" · "_qs + when;
}

QString DeliveryTextsKk::slipNumber(const QString& ref) const {
    return u"Чек нөмірі: "_qs + ref;
}

QString DeliveryTextsKk::changeGiven(const QString& amount) const {
    return u"қайтарым берілді: "_qs + amount;
}

// "today" gives "Бүгін" and "week" gives "7 күн"; every other code, including an empty one, is
// shown as 30 days.
QString DeliveryTextsKk::period(const QString& code) const {
    static const TextMap map{
        {u"today"_qs, u"Бүгін"_qs},
        {u"week"_qs, u"7 күн"_qs},
    };
    return _pick(map, code, u"30 күн"_qs);
}

QString DeliveryTextsKk::dispatchMode(const QString& code) const {
    static const TextMap map{
        {u"QUEUE"_qs, u"Кезек бойынша"_qs},
        {u"FASTEST"_qs, u"Жеткізу жылдамдығы бойынша"_qs},
        {u"MANUAL"_qs, u"Диспетчер қолмен"_qs},
    };
    // Says that the mode was not written down, so it is the right text for a trip without a mode,
    // not only a catch-all.
    return _pick(map, code, u"Режимі жазылмаған"_qs);
}

// No plural choice is needed: a Kazakh noun stays singular after a number, so 1 and 5 give "1
// жеткізу" and "5 жеткізу".
QString DeliveryTextsKk::deliveries(int count) const {
    return QString::number(count) + u" жеткізу"_qs;
}

QString DeliveryTextsKk::onTimeValue(const QString& percent) const {
    return u"уақытында "_qs + percent;
}

// The duration goes in the middle because the verb must close the sentence: "5 мин" gives
// "тапсырыс 5 мин күтті".
QString DeliveryTextsKk::orderWaited(const QString& duration) const {
    return u"тапсырыс "_qs + duration + u" күтті"_qs;
}

QString DeliveryTextsKk::courierWaited(const QString& duration) const {
    return u"курьер "_qs + duration + u" күтті"_qs;
}

// The order comes first and the distance after it, so "2,4" gives "тапсырысқа 2,4 км"; the unit is
// added here and must not be in the argument.
QString DeliveryTextsKk::kmPerOrder(const QString& km) const {
    return u"тапсырысқа "_qs + km + u" км"_qs;
}

QString DeliveryTextsKk::lateBy(const QString& duration) const {
    return u"кешігу "_qs + duration;
}

QString DeliveryTextsKk::deliveredAt(const QString& time) const {
    return u"жеткізілді: "_qs + time;
}

// Shows the day after a colon. A literal "since" would need an ending on the date, and this text
// avoids that.
QString DeliveryTextsKk::shiftSince(const QString& day) const {
    return u"ауысым: "_qs + day;
}

// Takes the same column codes as the Russian table; a code present in just one of them would show
// the trips wording in the other language.
QString DeliveryTextsKk::statsColumn(const QString& code) const {
    static const TextMap map{
        {u"DELIVERED"_qs, u"Жеткізілді"_qs},
        {u"REVENUE"_qs, u"Сомасы"_qs},
        {u"EARNINGS"_qs, u"Жеткізулер үшін табыс"_qs},
        {u"ZONE"_qs, u"Аймақ"_qs},
        {u"AVG_RIDE"_qs, u"Жолда орташа"_qs},
        {u"LATE"_qs, u"Мақсаттан кеш"_qs},
        {u"LATE_GUEST"_qs, u"Қонаққа уәдеден кеш"_qs},
        {u"CASH_START"_qs, u"Басында"_qs},
        {u"CASH_ACCEPTED"_qs, u"Қабылданды"_qs},
        {u"CASH_HANDED"_qs, u"Тапсырылды"_qs},
        {u"CASH_END"_qs, u"Соңындағы қарыз"_qs},
        {u"NOT_DELIVERED"_qs, u"Берілмеді"_qs},
        {u"CANCELLED"_qs, u"Тағайындалғаннан кейін бас тартылды"_qs},
        {u"SHIFTS"_qs, u"Ауысым"_qs},
        {u"HOURS"_qs, u"Сағат"_qs},
        {u"PER_HOUR"_qs, u"Сағатына жеткізу"_qs},
        {u"TRIPS"_qs, u"Сапар"_qs},
    };
    // "Orders in them" points back to the trips column before it and has no meaning alone.
    return _pick(map, code, u"Ондағы тапсырыс"_qs);
}

// Descriptions of what a section holds. The quoted «Берілмеді» repeats the NOT_DELIVERED text of
// statsColumn, so a new wording for that status has to be carried over here and into statsHeading.
QString DeliveryTextsKk::statsSection(const QString& code) const {
    static const TextMap map{
        {u"MAIN"_qs,
         u"Негізгі: курьерлердің тапсырыстары, сомасы мен табысы, аймақтар бойынша тапсырыстар"_qs},
        {u"TIME"_qs, u"«Алдым» мен «жеткіздім» арасындағы уақыт және кешігулер"_qs},
        {u"CASH"_qs, u"Қолма-қол ақша: қабылданды, тапсырылды, соңындағы қарыз"_qs},
        {u"RETURNS"_qs, u"Себебімен «Берілмеді» және тағайындалғаннан кейінгі бас тартулар"_qs},
        {u"SHIFTS"_qs, u"Ауысымдар, сағаттар және сағатына жеткізу"_qs},
    };
    // The same words as the fallback of statsHeading, so a section's description and its title
    // match for the trips section.
    return _pick(map, code, u"Бірнеше тапсырысы бар сапарлар"_qs);
}

// ZONES has a title here but no row in statsSection, where zones are part of the MAIN description.
QString DeliveryTextsKk::statsHeading(const QString& code) const {
    static const TextMap map{
        {u"MAIN"_qs, u"Курьерлер: тапсырыстар мен табыс"_qs},
        {u"ZONES"_qs, u"Курьерлердің аймақтар бойынша тапсырыстары"_qs},
        {u"TIME"_qs, u"Уақыт және кешігулер"_qs},
        {u"CASH"_qs, u"Курьерлердің қолма-қол ақшасы"_qs},
        {u"RETURNS"_qs, u"«Берілмеді» және бас тартулар"_qs},
        {u"SHIFTS"_qs, u"Ауысымдар мен сағаттар"_qs},
    };
    return _pick(map, code, u"Бірнеше тапсырысы бар сапарлар"_qs);
}

// Only the number sign and the number are tied by a no-break space; the noun follows them, as
// Kazakh word order needs.
QString DeliveryTextsKk::statsOrder(int n) const {
    return u"№\u00A0"_qs + QString::number(n) + u" тапсырыс"_qs;
}

QString DeliveryTextsKk::rideOf(const QString& duration) const {
    return u"жолда "_qs + duration;
}

QString DeliveryTextsKk::earningsOf(const QString& amount) const {
    return u"курьерге "_qs + amount;
}

// The amount and the reason are both inserted as given, with the dot between them even if one is
// empty.
QString DeliveryTextsKk::manualPriceOf(const QString& amount, const QString& reason) const {
    return u"баға қолмен "_qs + amount + u" · "_qs + reason;
}

QString DeliveryTextsKk::zoneManualCount(const QString& orders, const QString& manual) const {
    return orders + u" · баға қолмен: "_qs + manual;
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTextsKk::makeUnavailable() const {
    // Paired with makeAvailable: one takes off orders, the other returns to them.
    return QStringLiteral("Тапсырыстардан алу");
}

QString DeliveryTextsKk::makeAvailable() const {
    return QStringLiteral("Тапсырыстарға қайтару");
}

QString DeliveryTextsKk::noCouriers() const {
    return QStringLiteral("Курьерлер жоқ");
}

QString DeliveryTextsKk::awaitingConfirmation() const {
    return QStringLiteral("Растауды күтуде");
}

QString DeliveryTextsKk::plate() const {
    return QStringLiteral("Мемлекеттік нөмір немесе идентификатор");
}

QString DeliveryTextsKk::vehicleLabel() const {
    return QStringLiteral("Көлік");
}

// Follows the same rule as the Russian text: the number must be above zero, so 0 is refused.
QString DeliveryTextsKk::amountPositive() const {
    return QStringLiteral("Сома: нөлден үлкен сан енгізіңіз");
}

QString DeliveryTextsKk::acceptCash() const {
    return QStringLiteral("Қолма-қол ақшаны қабылдау");
}

QString DeliveryTextsKk::reconciliation() const {
    return QStringLiteral("Салыстыру");
}

// For a filter that leaves nothing; noDoorPayments speaks about the whole day.
QString DeliveryTextsKk::noneMatch() const {
    return QStringLiteral("Мұндай төлемдер жоқ");
}

QString DeliveryTextsKk::noDoorPayments() const {
    return QStringLiteral("Бұл күні есік алдындағы төлемдер жоқ");
}

QString DeliveryTextsKk::colSlip() const {
    return QStringLiteral("Түбіртек");
}

QString DeliveryTextsKk::colMethod() const {
    return QStringLiteral("Тәсіл");
}

// The plural ending makes this a filter over many payments, while noSlipPhoto tells that one photo
// is missing.
QString DeliveryTextsKk::filterNoPhoto() const {
    return QStringLiteral("Чек фотосы жоқтар");
}

QString DeliveryTextsKk::doorCard() const {
    return QStringLiteral("Есік алдында картамен");
}

QString DeliveryTextsKk::doorKaspiNoPhoto() const {
    return QStringLiteral("Чек фотосы жоқ Kaspi");
}

QString DeliveryTextsKk::doorKaspi() const {
    return QStringLiteral("Есік алдында Kaspi");
}

QString DeliveryTextsKk::doorCash() const {
    return QStringLiteral("Есік алдында қолма-қол");
}

QString DeliveryTextsKk::doorPaymentsDay() const {
    return QStringLiteral("Күндегі есік алдындағы төлемдер");
}

QString DeliveryTextsKk::slipPhoto() const {
    return QStringLiteral("Чек фотосы");
}

QString DeliveryTextsKk::noSlipPhoto() const {
    return QStringLiteral("Чек фотосы жоқ");
}

QString DeliveryTextsKk::openPhoto() const {
    return QStringLiteral("Фотоны ашу");
}

QString DeliveryTextsKk::noDeliveriesInPeriod() const {
    return QStringLiteral("Кезеңде жеткізулер жоқ");
}

QString DeliveryTextsKk::colOrderWaited() const {
    return QStringLiteral("Тапсырыс күтті");
}

QString DeliveryTextsKk::colCourierWaited() const {
    return QStringLiteral("Курьер күтті");
}

QString DeliveryTextsKk::colKmPerOrder() const {
    return QStringLiteral("Тапсырысқа км");
}

// Capitalised as a heading; onTime has the same word in lower case for use inside a line.
QString DeliveryTextsKk::colOnTime() const {
    return QStringLiteral("Уақытында");
}

QString DeliveryTextsKk::shiftNotFound() const {
    return QStringLiteral("ауысым табылмады");
}

QString DeliveryTextsKk::byShift() const {
    return QStringLiteral("Ауысымдар бойынша");
}

QString DeliveryTextsKk::byCourier() const {
    return QStringLiteral("Курьерлер бойынша");
}

QString DeliveryTextsKk::byMode() const {
    return QStringLiteral("Режимдер бойынша");
}

QString DeliveryTextsKk::metricsIntro() const {
    // The first literal ends with a space before the line break, which separates "Жеткізулерді"
    // from "көру" once the literals are joined.
    return QStringLiteral("Филиалдың жеткізілген тапсырыстары сапар жиналған режим бойынша. Жеткізулерді "
                          "көру үшін жолды басыңыз.");
}

QString DeliveryTextsKk::backToBoard() const {
    return QStringLiteral("Тақтаға оралу");
}

QString DeliveryTextsKk::onTime() const {
    return QStringLiteral("уақытында");
}

QString DeliveryTextsKk::noDeliveries() const {
    return QStringLiteral("Жеткізулер жоқ");
}

QString DeliveryTextsKk::noData() const {
    return QStringLiteral("деректер жоқ");
}

QString DeliveryTextsKk::cashStart() const {
    return QStringLiteral("Басындағы қолма-қол");
}

QString DeliveryTextsKk::noRows() const {
    return QStringLiteral("Жолдар жоқ");
}

QString DeliveryTextsKk::allRows() const {
    return QStringLiteral("Барлық жолдар");
}

// Answers an export with no section chosen.
QString DeliveryTextsKk::exportNone() const {
    return QStringLiteral("Кемінде бір бөлімді таңдаңыз");
}

QString DeliveryTextsKk::exportNote() const {
    return QStringLiteral("Excel үшін CSV файлы: әр бөлім тақырыбы бар өз блогымен");
}

QString DeliveryTextsKk::exportTitle() const {
    return QStringLiteral("Нені жүктеу керек");
}

QString DeliveryTextsKk::exportExcel() const {
    return QStringLiteral("Excel-ге жүктеу");
}

QString DeliveryTextsKk::openFigure() const {
    // The space after "немесе" sits at the end of the first literal and keeps the joined sentence
    // readable.
    return QStringLiteral("Цифрды немесе курьер жолын басыңыз: цифр құралған тапсырыстар, ауысымдар немесе "
                          "операциялар ашылады");
}

// Denies orders, cash and shifts at once, so it fits only when none of them exist for these days.
QString DeliveryTextsKk::noCourierData() const {
    return QStringLiteral("Бұл күндері курьерлерде тапсырыстар, қолма-қол ақша және ауысымдар жоқ");
}

// Explains why the earnings are not shown: the salary right has to hold in all branches.
QString DeliveryTextsKk::earningsHidden() const {
    return QStringLiteral("Жеткізулер үшін табысты барлық филиалдарда жалақыға құқығы бар адам көреді");
}

// Warns that orders follow the order's working day, while cash and shifts follow the branch's day.
QString DeliveryTextsKk::statsNote() const {
    return QStringLiteral(
        "тапсырыстар тапсырыстың жұмыс күні бойынша, қолма-қол және ауысымдар филиал күні бойынша");
}

QString DeliveryTextsKk::allCouriers() const {
    return QStringLiteral("Барлық курьерлер");
}

// Heads the totals; the same word as filterAll, so a change to one need not apply to the other.
QString DeliveryTextsKk::statsTotal() const {
    return QStringLiteral("Барлығы");
}
