/*
 * Supplies the Kazakh wording for problems, their tasks and their history, as QString values ready
 * to show. Three kinds of method work side by side: sentence builders that join fixed words with a
 * count, time or name, code lookups that turn a status or type code into a label, and plain
 * getters for fixed captions. Lookups read function-local static tables, built on first use and
 * then shared by later calls, and they supply a fallback where a code is not listed. The methods
 * are const and keep no state of their own, so they can be called in whatever order a screen
 * needs.
 */
#include "i18n/control/control_texts_kk.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

// The test is on presence, not on value: an empty optional gives the bare word, while a count of
// zero still takes the counted form and shows the zero.
QString ControlTextsKk::openCount(std::optional<int> n) const {
    return n ? QStringLiteral("Ашық ") + textsCount(*n) : QStringLiteral("Ашық");
}
// The count stands after a colon, so the words before it need no change of ending for different
// values of n. The lower-case start lets the phrase continue a line.
QString ControlTextsKk::overdueLower(int n) const {
    return QStringLiteral("мерзімі өткен: ") + textsCount(n);
}
QString ControlTextsKk::updatedAt(const QString& time) const {
    return QStringLiteral("жаңартылды: ") + time;
}
// Gives the same wording as ownerLine. The two texts are separate literals, so a change to one has
// to be repeated in the other if they are to stay alike.
QString ControlTextsKk::handledBy(const QString& name) const {
    return QStringLiteral("Қарап жатыр: ") + name;
}
QString ControlTextsKk::ownerLine(const QString& who) const {
    return QStringLiteral("Қарап жатыр: ") + who;
}
QString ControlTextsKk::dueBy(const QString& time) const {
    return QStringLiteral("мерзімі: ") + time;
}
// The twelve abbreviations run in calendar order, January first. Position is the one thing that
// ties a text to its month, so an entry that is moved or dropped would shift the names after it.
QString ControlTextsKk::dayShort(int day, int month) const {
    static const QStringList months{QStringLiteral("қаң"), QStringLiteral("ақп"), QStringLiteral("нау"),
                                    QStringLiteral("сәу"), QStringLiteral("мам"), QStringLiteral("мау"),
                                    QStringLiteral("шіл"), QStringLiteral("там"), QStringLiteral("қыр"),
                                    QStringLiteral("қаз"), QStringLiteral("қар"), QStringLiteral("жел")};
    return _dayShort(months, day, month);
}
// The first three parts are always written, even at zero, so the reader sees that a sweep ran and
// found nothing. The failure part is added on demand. With created 2, repeated 0, closed 1 and
// failed empty or 0, the text has three parts, the second showing zero; with failed 3, a fourth
// part follows after the same dot separator.
QString ControlTextsKk::sweepResult(int created, int repeated, int closed, std::optional<int> failed) const {
    QString text = QStringLiteral("Жаңасы: ") + textsCount(created) +
                   QStringLiteral(" · қайталанып жаңартылды: ") + textsCount(repeated) +
                   QStringLiteral(" · жүйе жапты: ") + textsCount(closed);
    // Presence is checked before the value is read, because dereferencing an empty optional is
    // undefined behaviour. An unknown number of failures and a known zero both leave the part out.
    if (failed && *failed != 0)
        text += QStringLiteral(" · сәтсіз: ") + textsCount(*failed);
    return text;
}
// Two codes are tested and anything else, P3 as well as an empty or unfamiliar code, reads as the
// ordinary level. The three words repeat the P1, P2 and P3 entries of valueTable, so change them
// in both places.
QString ControlTextsKk::severity(const QString& code) const {
    if (code == u"P1")
        return QStringLiteral("Шұғыл");
    if (code == u"P2")
        return QStringLiteral("Маңызды");
    return QStringLiteral("Әдеттегі");
}
// A code outside the table gives an empty string here, unlike problemEvent, taskStatus and
// refType, which fall back to a general word. A caller that prints the result has to be ready for
// an empty label.
QString ControlTextsKk::domain(const QString& code) const {
    static const TextMap domains{
        {QStringLiteral("MONEY"), QStringLiteral("Ақша")},
        {QStringLiteral("KITCHEN"), QStringLiteral("Асхана")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("STOCK"), QStringLiteral("Қойма")},
        {QStringLiteral("TECH"), QStringLiteral("Құрылғылар")},
        {QStringLiteral("STAFF"), QStringLiteral("Ауысымдар")},
        {QStringLiteral("PROCUREMENT"), QStringLiteral("Сатып алу")},
        {QStringLiteral("CUSTOMER"), QStringLiteral("Қонақтар")},
        {QStringLiteral("OTHER"), QStringLiteral("Басқа")},
    };
    return domains.value(code).value_or(QString());
}
// The open state is the default, not a tested code: whatever is neither in progress nor resolved
// is shown as open. A new closed-like status would therefore need its own branch, or it would read
// as open.
QString ControlTextsKk::problemStatus(const QString& code) const {
    if (code == u"IN_PROGRESS")
        return QStringLiteral("Орындалуда");
    if (code == u"RESOLVED")
        return QStringLiteral("Жабылды");
    return QStringLiteral("Ашық");
}

// The closing word "бері" (since) requires the ablative, so the time goes through kkCase first to
// get the right ending. Joining the bare time, as yesterdayAt does, would be ungrammatical here.
QString ControlTextsKk::youSince(const QString& time) const {
    return QStringLiteral("сіз, ") + kkCase(time, KkCase::abl) + QStringLiteral(" бері");
}
QString ControlTextsKk::yesterdayAt(const QString& time) const {
    return QStringLiteral("кеше ") + time;
}
// The seven days are part of the words, not a parameter, so n has to be counted over that same
// window. With n = 3 and networkWide false the line says this is the third time in 7 days at this
// branch; with true the branch words are left out.
QString ControlTextsKk::recentTimes(int n, bool networkWide) const {
    // The parentheses matter: "+" binds tighter than "?:", so without them the count and the
    // suffix would be joined to the branch wording alone, and the network-wide text would end
    // after its prefix.
    return (networkWide ? QStringLiteral("7 күнде ") : QStringLiteral("Осы филиалда 7 күнде ")) +
           textsCount(n) + QStringLiteral("-рет");
}
// The time opens the sentence, so it is passed in ready to stand first. The wording says that the
// condition has gone, yet still asks the reader to check and close the problem.
QString ControlTextsKk::clearedNote(const QString& time) const {
    return time + QStringLiteral(" кезінде шарт жойылды. Тексеріп, мәселені жабыңыз");
}
// Expects a finished duration with its unit, such as the text from span(), not a number or a clock
// time. The same holds for left and ago; in Kazakh the words that give the direction follow the
// duration, so the span comes first in all three.
QString ControlTextsKk::overdueBy(const QString& span) const {
    return span + QStringLiteral(" бұрын өтті");
}
QString ControlTextsKk::left(const QString& span) const {
    return span + QStringLiteral(" қалды");
}
QString ControlTextsKk::ago(const QString& span) const {
    return span + QStringLiteral(" бұрын");
}
// The units go from smallest to largest: minutes, hours, days. Their order must be kept, since
// nothing else marks which is which, and each begins with a space so that it can follow a number
// directly.
QString ControlTextsKk::span(int minutes) const {
    return _span(minutes, {QStringLiteral(" минут"), QStringLiteral(" сағ"), QStringLiteral(" күн")});
}
QString ControlTextsKk::allHistory(int n) const {
    return QStringLiteral("Бүкіл тарих (") + textsCount(n) + u')';
}
QString ControlTextsKk::opens(const QString& place) const {
    return QStringLiteral("Ашылады: ") + place;
}
QString ControlTextsKk::resolveBy(const QString& names) const {
    return QStringLiteral("Шеше алады: ") + names;
}
// The words are in lower case, unlike the status labels of problemStatus. An event code not in the
// table reads as "change", so a history line still has some text when a new kind of event appears.
QString ControlTextsKk::problemEvent(const QString& code) const {
    static const TextMap events{
        {QStringLiteral("DETECTED"), QStringLiteral("анықталды")},
        {QStringLiteral("REPEATED"), QStringLiteral("қайталанды")},
        {QStringLiteral("ESCALATED"), QStringLiteral("шұғылдығы артты")},
        {QStringLiteral("TAKEN"), QStringLiteral("жұмысқа алынды")},
        {QStringLiteral("ASSIGNED"), QStringLiteral("тағайындалды")},
        {QStringLiteral("COMMENT"), QStringLiteral("түсініктеме")},
        {QStringLiteral("TASK"), QStringLiteral("тапсырма берілді")},
        {QStringLiteral("CLEARED"), QStringLiteral("шарт жойылды")},
        {QStringLiteral("RESOLVED"), QStringLiteral("жабылды")},
        {QStringLiteral("ACTION"), QStringLiteral("әрекет")},
    };
    return events.value(code).value_or(QStringLiteral("өзгеріс"));
}
// There is no entry for a new task: that state comes from the fallback, which also catches
// unfamiliar codes. ACCEPTED and ACCEPTED_BY_MANAGER are different steps, the second naming the
// manager as the one who accepted, so they must not be merged.
QString ControlTextsKk::taskStatus(const QString& code) const {
    static const TextMap statuses{
        {QStringLiteral("ACCEPTED"), QStringLiteral("қабылданды")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("орындалуда")},
        {QStringLiteral("WAITING"), QStringLiteral("күтуде")},
        {QStringLiteral("DONE"), QStringLiteral("орындалды")},
        {QStringLiteral("ACCEPTED_BY_MANAGER"), QStringLiteral("басшы қабылдады")},
        {QStringLiteral("RETURNED"), QStringLiteral("қайтарылды")},
        {QStringLiteral("CANCELLED"), QStringLiteral("жойылды")},
    };
    return statuses.value(code).value_or(QStringLiteral("жаңа"));
}
// An unlisted type is called simply a document, so a link to an object of a new type still gets a
// readable name.
QString ControlTextsKk::refType(const QString& type) const {
    return refTypeTable().value(type).value_or(QStringLiteral("Құжат"));
}

// One flat table covers severities, outcomes, order and delivery states, order types, sources,
// payment methods and cash directions. A code can have just one text here, whatever field it came
// from. That is why ASSIGNED means assigned to a courier here, while problemEvent keeps its own,
// more general word for the same code.
const TextMap& ControlTextsKk::valueTable() const {
    // The order sources read as the kit names them; the codes keep the Russian table's order.
    const auto kit = [](const char16_t* code) {
        // fromUtf16 is called without a length, so it reads up to the terminating null; the u""
        // literals passed below have one.
        return TabroStringsKk().orderSource(QString::fromUtf16(code));
    };
    // The kit lambda runs while this static is being built, on the first call, so the source names
    // are fixed from then on. PARTNER_SITE has its own literal and does not follow the kit's
    // wording. The returned reference stays valid for later calls because the table outlives the
    // function.
    static const TextMap table{
        {QStringLiteral("P1"), QStringLiteral("Шұғыл")},
        {QStringLiteral("P2"), QStringLiteral("Маңызды")},
        {QStringLiteral("P3"), QStringLiteral("Әдеттегі")},
        {QStringLiteral("FIXED"), QStringLiteral("Түзетілді")},
        {QStringLiteral("EXPLAINED"), QStringLiteral("Себебі табылды")},
        {QStringLiteral("FALSE_ALARM"), QStringLiteral("Жалған дабыл")},
        {QStringLiteral("AUTO_CLEARED"), QStringLiteral("Көзі жапты")},
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("NEW"), QStringLiteral("Жаңа")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Қабылданды")},
        {QStringLiteral("SCHEDULED"), QStringLiteral("Алдын ала тапсырыс")},
        {QStringLiteral("SENT_TO_PRODUCTION"), QStringLiteral("Асханада")},
        {QStringLiteral("COOKING"), QStringLiteral("Дайындалуда")},
        {QStringLiteral("ASSEMBLING"), QStringLiteral("Жиналуда")},
        {QStringLiteral("READY_FOR_PICKUP"), QStringLiteral("Беруге дайын")},
        {QStringLiteral("PICKED_UP"), QStringLiteral("Алып кетті")},
        {QStringLiteral("ON_THE_WAY"), QStringLiteral("Жолда")},
        {QStringLiteral("DELIVERED"), QStringLiteral("Жеткізілді")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Берілді")},
        {QStringLiteral("RETURNED"), QStringLiteral("Қайтарылды")},
        {QStringLiteral("ASSIGNED"), QStringLiteral("Курьерге тағайындалды")},
        {QStringLiteral("HANDOVER"), QStringLiteral("Басқа курьерге берілуде")},
        {QStringLiteral("NOT_DELIVERED"), QStringLiteral("Жеткізілмеді")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("Орындалуда")},
        {QStringLiteral("DONE"), QStringLiteral("Орындалды")},
        {QStringLiteral("RESOLVED"), QStringLiteral("Жабылды")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("PICKUP"), QStringLiteral("Өзі алып кету")},
        {QStringLiteral("DINE_IN"), QStringLiteral("Залда")},
        {QStringLiteral("TAKEAWAY"), QStringLiteral("Өзімен бірге")},
        {QStringLiteral("POS"), kit(u"POS")},
        {QStringLiteral("OPERATOR"), kit(u"OPERATOR")},
        {QStringLiteral("WEB"), kit(u"WEB")},
        {QStringLiteral("PARTNER_SITE"), QStringLiteral("Өз сайты")},
        {QStringLiteral("APP"), kit(u"APP")},
        {QStringLiteral("AGGREGATOR"), kit(u"AGGREGATOR")},
        {QStringLiteral("KIOSK"), kit(u"KIOSK")},
        {QStringLiteral("CASH"), QStringLiteral("Қолма-қол ақша")},
        {QStringLiteral("CARD"), QStringLiteral("Карта")},
        {QStringLiteral("KASPI_QR"), QStringLiteral("Kaspi QR")},
        {QStringLiteral("IN"), QStringLiteral("Кіріс")},
        {QStringLiteral("OUT"), QStringLiteral("Шығыс")},
    };
    return table;
}

// Keys are data field names and must match their spelling exactly, including the camel case. A
// field missing here has no label in this table, and no fallback is applied at this point.
const TextMap& ControlTextsKk::fieldTable() const {
    // Several keys share a label on purpose, for example quantity and qty, account and
    // accountName, onHand and balance, or dueAt and dueDate. A label therefore cannot be turned
    // back into a key, and a record that holds both spellings would show the same caption twice.
    static const TextMap table{
        {QStringLiteral("number"), QStringLiteral("Нөмірі")},
        {QStringLiteral("orderNumber"), QStringLiteral("Тапсырыс №")},
        {QStringLiteral("orderNo"), QStringLiteral("Тапсырыс №")},
        {QStringLiteral("name"), QStringLiteral("Атауы")},
        {QStringLiteral("title"), QStringLiteral("Не")},
        {QStringLiteral("label"), QStringLiteral("Не")},
        {QStringLiteral("status"), QStringLiteral("Мәртебесі")},
        {QStringLiteral("type"), QStringLiteral("Түрі")},
        {QStringLiteral("kind"), QStringLiteral("Түрі")},
        {QStringLiteral("state"), QStringLiteral("Күйі")},
        {QStringLiteral("source"), QStringLiteral("Қайдан")},
        {QStringLiteral("sourceType"), QStringLiteral("Қайдан")},
        {QStringLiteral("channel"), QStringLiteral("Арна")},
        {QStringLiteral("orderType"), QStringLiteral("Тапсырыс түрі")},
        {QStringLiteral("method"), QStringLiteral("Тәсілі")},
        {QStringLiteral("result"), QStringLiteral("Нәтижесі")},
        {QStringLiteral("severity"), QStringLiteral("Шұғылдығы")},
        {QStringLiteral("businessDate"), QStringLiteral("Бизнес-күн")},
        {QStringLiteral("date"), QStringLiteral("Күні")},
        {QStringLiteral("createdAt"), QStringLiteral("Жасалған уақыты")},
        {QStringLiteral("updatedAt"), QStringLiteral("Өзгертілген уақыты")},
        {QStringLiteral("occurredAt"), QStringLiteral("Қашан")},
        {QStringLiteral("postedAt"), QStringLiteral("Өткізілген уақыты")},
        {QStringLiteral("openedAt"), QStringLiteral("Ашылған уақыты")},
        {QStringLiteral("closedAt"), QStringLiteral("Жабылған уақыты")},
        {QStringLiteral("startedAt"), QStringLiteral("Басталған уақыты")},
        {QStringLiteral("readyAt"), QStringLiteral("Дайын болған уақыты")},
        {QStringLiteral("acceptedAt"), QStringLiteral("Қабылданған уақыты")},
        {QStringLiteral("deliveredAt"), QStringLiteral("Жеткізілген уақыты")},
        {QStringLiteral("pickedUpAt"), QStringLiteral("Алып кеткен уақыты")},
        {QStringLiteral("dueAt"), QStringLiteral("Мерзімі")},
        {QStringLiteral("dueDate"), QStringLiteral("Мерзімі")},
        {QStringLiteral("expectedDate"), QStringLiteral("Күтілетін күні")},
        {QStringLiteral("expiresAt"), QStringLiteral("Жарамдылық мерзімі")},
        {QStringLiteral("expiryDate"), QStringLiteral("Жарамдылық мерзімі")},
        {QStringLiteral("restaurantName"), QStringLiteral("Филиал атауы")},
        {QStringLiteral("cityName"), QStringLiteral("Қала")},
        {QStringLiteral("accountName"), QStringLiteral("Шот")},
        {QStringLiteral("account"), QStringLiteral("Шот")},
        {QStringLiteral("categoryName"), QStringLiteral("Бап")},
        {QStringLiteral("counterparty"), QStringLiteral("Контрагент атауы")},
        {QStringLiteral("documentRef"), QStringLiteral("Құжат")},
        {QStringLiteral("reason"), QStringLiteral("Себебі")},
        {QStringLiteral("comment"), QStringLiteral("Түсініктеме")},
        {QStringLiteral("explanation"), QStringLiteral("Түсіндірме")},
        {QStringLiteral("employeeName"), QStringLiteral("Қызметкер аты")},
        {QStringLiteral("courierName"), QStringLiteral("Курьер аты")},
        {QStringLiteral("customerName"), QStringLiteral("Клиент аты")},
        {QStringLiteral("supplierName"), QStringLiteral("Жеткізуші")},
        {QStringLiteral("itemName"), QStringLiteral("Позиция атауы")},
        {QStringLiteral("warehouseName"), QStringLiteral("Қойма")},
        {QStringLiteral("stationName"), QStringLiteral("Станция атауы")},
        {QStringLiteral("quantity"), QStringLiteral("Саны")},
        {QStringLiteral("qty"), QStringLiteral("Саны")},
        {QStringLiteral("unit"), QStringLiteral("Өлшем бірлігі")},
        {QStringLiteral("onHand"), QStringLiteral("Қалдық")},
        {QStringLiteral("balance"), QStringLiteral("Қалдық")},
        {QStringLiteral("amount"), QStringLiteral("Сомасы")},
        {QStringLiteral("total"), QStringLiteral("Барлығы")},
        {QStringLiteral("subtotal"), QStringLiteral("Позициялар сомасы")},
        {QStringLiteral("discount"), QStringLiteral("Жеңілдік")},
        {QStringLiteral("deliveryFee"), QStringLiteral("Жеткізу ақысы")},
        {QStringLiteral("price"), QStringLiteral("Бағасы")},
        {QStringLiteral("openingBalance"), QStringLiteral("Күн басындағы қалдық")},
        {QStringLiteral("closingBalance"), QStringLiteral("Күн соңындағы қалдық")},
        {QStringLiteral("systemBalance"), QStringLiteral("Есеп бойынша")},
        {QStringLiteral("actualBalance"), QStringLiteral("Нақты")},
        {QStringLiteral("variance"), QStringLiteral("Айырмашылық")},
        {QStringLiteral("totalSystem"), QStringLiteral("Есеп бойынша, барлығы")},
        {QStringLiteral("totalActual"), QStringLiteral("Нақты, барлығы")},
        {QStringLiteral("totalVariance"), QStringLiteral("Айырмашылық, барлығы")},
        {QStringLiteral("minutes"), QStringLiteral("Ұзақтығы")},
        {QStringLiteral("lateMinutes"), QStringLiteral("Кешігу")},
        {QStringLiteral("items"), QStringLiteral("Позициялар")},
        {QStringLiteral("lines"), QStringLiteral("Жолдар")},
        {QStringLiteral("operations"), QStringLiteral("Операциялар")},
        {QStringLiteral("late"), QStringLiteral("Кешірек өткізілді")},
        {QStringLiteral("pending"), QStringLiteral("Өткізілмеген")},
        {QStringLiteral("courierCash"), QStringLiteral("Курьерлердегі қолма-қол ақша")},
        {QStringLiteral("hints"), QStringLiteral("Себебін қайдан іздеу керек")},
        {QStringLiteral("address"), QStringLiteral("Мекенжай")},
        {QStringLiteral("phone"), QStringLiteral("Телефон нөмірі")},
    };
    return table;
}
// Some types are listed in both upper and lower case, such as STOCK_LOT and stock_lot, with the
// text written out twice, so edit both entries together. Others have one spelling only: order is
// lower case, CHANNEL upper case. refType reads this table and adds the fallback for unlisted
// types.
const TextMap& ControlTextsKk::refTypeTable() const {
    static const TextMap table{
        {QStringLiteral("PNL_LINE"), QStringLiteral("«ОПиУ» жолы")},
        {QStringLiteral("CHANNEL"), QStringLiteral("Сату арнасы")},
        {QStringLiteral("RECONCILIATION_LINE"), QStringLiteral("Салыстыру жолы")},
        {QStringLiteral("reconciliation_line"), QStringLiteral("Салыстыру жолы")},
        {QStringLiteral("reconciliation"), QStringLiteral("Күнді салыстыру")},
        {QStringLiteral("FORECAST_DAY"), QStringLiteral("Ақша болжамының күні")},
        {QStringLiteral("KITCHEN_TASK"), QStringLiteral("Асхана тапсырмасы")},
        {QStringLiteral("kitchen_task"), QStringLiteral("Асхана тапсырмасы")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("delivery"), QStringLiteral("Жеткізу")},
        {QStringLiteral("order"), QStringLiteral("Тапсырыс")},
        {QStringLiteral("STOCK_BALANCE"), QStringLiteral("Қоймадағы қалдық")},
        {QStringLiteral("STOCK_LOT"), QStringLiteral("Партия")},
        {QStringLiteral("stock_movement"), QStringLiteral("Қойма қозғалысы")},
        {QStringLiteral("stock_document"), QStringLiteral("Қойма құжаты")},
        {QStringLiteral("inventory_session"), QStringLiteral("Түгендеу")},
        {QStringLiteral("inventory_item"), QStringLiteral("Қойма позициясы")},
        {QStringLiteral("EMPLOYEE_SHIFT"), QStringLiteral("Ауысым")},
        {QStringLiteral("PURCHASE_ORDER"), QStringLiteral("Жеткізушіге тапсырыс")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("Жеткізуші")},
        {QStringLiteral("RECIPE_VERSION"), QStringLiteral("Техкарта нұсқасы")},
        {QStringLiteral("CRM_SEGMENT"), QStringLiteral("Клиенттер сегменті")},
        {QStringLiteral("CRM_AUDIENCES"), QStringLiteral("Клиент аудиториялары")},
        {QStringLiteral("CRM_DASHBOARD"), QStringLiteral("Клиенттер бойынша жиынтық")},
        {QStringLiteral("financial_account"), QStringLiteral("Шот")},
        {QStringLiteral("printer"), QStringLiteral("Принтер")},
        {QStringLiteral("device"), QStringLiteral("Құрылғы")},
        {QStringLiteral("till_session"), QStringLiteral("Касса ауысымы")},
        {QStringLiteral("employee_shift"), QStringLiteral("Ауысым")},
        {QStringLiteral("print_job"), QStringLiteral("Басып шығару")},
        {QStringLiteral("stock_lot"), QStringLiteral("Партия")},
        {QStringLiteral("integration"), QStringLiteral("Серіктес интеграциясы")},
        {QStringLiteral("integration_event"), QStringLiteral("Интеграция оқиғасы")},
        {QStringLiteral("site_banner"), QStringLiteral("Сайт баннері")},
        {QStringLiteral("checklist_run"), QStringLiteral("Чек-парақ")},
        {QStringLiteral("payment_obligation"), QStringLiteral("Төлем")},
        {QStringLiteral("production_batch"), QStringLiteral("Жартылай фабрикат шығару")},
        {QStringLiteral("recipe_version"), QStringLiteral("Техкарта нұсқасы")},
        {QStringLiteral("goods_receipt"), QStringLiteral("Қабылдау")},
        {QStringLiteral("app_user"), QStringLiteral("Қызметкер")},
        {QStringLiteral("restaurant"), QStringLiteral("Филиал")},
    };
    return table;
}

QString ControlTextsKk::noProblems() const {
    return QStringLiteral("Мәселелер жоқ");
}
QString ControlTextsKk::checkNow() const {
    return QStringLiteral("Қазір тексеру");
}
// The 30 days are written into the caption, so the list under it has to cover the same period.
QString ControlTextsKk::resolved30() const {
    return QStringLiteral("30 күнде жабылғандар");
}
QString ControlTextsKk::columnSeverity() const {
    return QStringLiteral("Шұғылдығы");
}
QString ControlTextsKk::columnDetected() const {
    return QStringLiteral("Анықталды");
}
QString ControlTextsKk::columnOwner() const {
    return QStringLiteral("Кім қарап жатыр");
}
// A full sentence with a capital, for a place of its own. notAssigned and nobody are the
// lower-case forms that fit inside a line.
QString ControlTextsKk::nobodyTook() const {
    return QStringLiteral("Ешкім алған жоқ");
}
QString ControlTextsKk::notAssigned() const {
    return QStringLiteral("тағайындалмаған");
}
QString ControlTextsKk::noDeadline() const {
    return QStringLiteral("мерзімсіз");
}
// The limit of 500 is part of the sentence and is not read from a setting, so it must be changed
// together with the limit that cuts the list. The advice names section and severity as the filters
// to narrow by.
QString ControlTextsKk::capped() const {
    return QStringLiteral("Алғашқы 500 көрсетілді. Іріктеуді тарылтыңыз: бөлім немесе шұғылдық");
}
QString ControlTextsKk::call() const {
    return QStringLiteral("Қоңырау шалу");
}
QString ControlTextsKk::numberCopied() const {
    return QStringLiteral("Нөмір көшірілді");
}
QString ControlTextsKk::related() const {
    return QStringLiteral("Байланысты");
}
QString ControlTextsKk::onSiteToDo() const {
    return QStringLiteral("Орнында не істеу керек");
}
QString ControlTextsKk::whatToDo() const {
    return QStringLiteral("Не істеу керек");
}
QString ControlTextsKk::take() const {
    return QStringLiteral("Аламын");
}
// Despite the method's name, the text says "Assign", so use it where a person is being appointed,
// not as a general word for choosing.
QString ControlTextsKk::choose() const {
    return QStringLiteral("Тағайындау");
}
QString ControlTextsKk::task() const {
    return QStringLiteral("Тапсырма");
}
QString ControlTextsKk::tasks() const {
    return QStringLiteral("Тапсырмалар");
}
QString ControlTextsKk::taskFromProblem() const {
    return QStringLiteral("Мәселеден тапсырма");
}
QString ControlTextsKk::whatFound() const {
    return QStringLiteral("Не анықталды");
}
QString ControlTextsKk::nobody() const {
    return QStringLiteral("ешкім");
}
// Stands in for resolveBy when there are no names to list: it describes who can resolve the
// problem by the access that person has been given.
QString ControlTextsKk::resolveByNobody() const {
    return QStringLiteral("Бұл экранға желі құқық берген адам шеше алады");
}
// Explains why assigning is not offered, as it takes the right to see the branch's employees, and
// then points to what the user can still do, which is to take the problem personally.
QString ControlTextsKk::assignNoRight() const {
    return QStringLiteral(
        "Жауаптыны филиал қызметкерлерін көре алатын адам тағайындай алады. Мәселені өзіңізге алуға болады");
}
QString ControlTextsKk::backToProblem() const {
    return QStringLiteral("Мәселеге оралу");
}
QString ControlTextsKk::resolveWithResult() const {
    return QStringLiteral("Нәтижемен жабу");
}
QString ControlTextsKk::whatDone() const {
    return QStringLiteral("Не істелді");
}
// The minimum of three letters is stated in words here and again in reasonNeeded. Both texts have
// to agree with the length that the input check accepts.
QString ControlTextsKk::whatDoneMissing() const {
    return QStringLiteral("Не істелгенін жазыңыз: кемінде үш әріп");
}
// Names the three outcomes in running text, so it has to be revised if the FIXED, EXPLAINED and
// FALSE_ALARM set in valueTable changes. It also warns that a closed problem can no longer be
// altered.
QString ControlTextsKk::resolveNote() const {
    return QStringLiteral("Нәтиже: түзетілді, түсіндірілді немесе жалған дабыл. Жабылған мәселе өзгермейді");
}
QString ControlTextsKk::reasonNeeded() const {
    return QStringLiteral("Себебін жазыңыз: кемінде үш әріп");
}
// Says that the meaning is being clarified, a neutral text that can be shown in place of a raw
// code.
QString ControlTextsKk::unknownCode() const {
    return QStringLiteral("Нақтылануда");
}
QString ControlTextsKk::noDetails() const {
    return QStringLiteral("Толығырақ мәлімет жоқ");
}
QString ControlTextsKk::reasonLabel() const {
    return QStringLiteral("Себебі");
}
QString ControlTextsKk::moreActions() const {
    return QStringLiteral("Тағы");
}
QString ControlTextsKk::commentButton() const {
    return QStringLiteral("Түсініктеме");
}
QString ControlTextsKk::showMore() const {
    return QStringLiteral("Тағы көрсету");
}
QString ControlTextsKk::colDeadline() const {
    return QStringLiteral("Мерзімі");
}
QString ControlTextsKk::networkScope() const {
    return QStringLiteral("Желі");
}
// Lower case here and a capital in noCapital: the two answers differ in form, so they do not make
// a matching pair for the same spot in a sentence.
QString ControlTextsKk::yesLower() const {
    return QStringLiteral("иә");
}
QString ControlTextsKk::noCapital() const {
    return QStringLiteral("Жоқ");
}
QString ControlTextsKk::mineFilter() const {
    return QStringLiteral("Менікі");
}
QString ControlTextsKk::allSeverities() const {
    return QStringLiteral("Барлығы");
}
QString ControlTextsKk::colProblem() const {
    return QStringLiteral("Мәселе");
}
// The bare noun, while fieldTable labels the status field with the possessive form, "its status".
// The two are not interchangeable spellings of one caption.
QString ControlTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
// Says that the deadline has passed without telling by how much or how many; overdueBy adds the
// duration and overdueLower the count.
QString ControlTextsKk::overdueMark() const {
    return QStringLiteral("мерзімі өтті");
}
QString ControlTextsKk::problemTitle() const {
    return QStringLiteral("Мәселе");
}
// The same word that problemStatus returns for RESOLVED and that valueTable holds for it; keep the
// three in step so that one state does not get two names.
QString ControlTextsKk::closedMark() const {
    return QStringLiteral("Жабылды");
}
QString ControlTextsKk::historyHeading() const {
    return QStringLiteral("Тарих");
}
QString ControlTextsKk::detailsButton() const {
    return QStringLiteral("Толығырақ");
}
QString ControlTextsKk::resolveButton() const {
    return QStringLiteral("Шешу");
}
QString ControlTextsKk::assignTitle() const {
    return QStringLiteral("Кім қарайды");
}
// Says that the branch has no employees with permission to sign in, which is narrower than having
// no employees at all.
QString ControlTextsKk::noAssignees() const {
    return QStringLiteral("Филиалда кіру рұқсаты бар қызметкерлер жоқ");
}
QString ControlTextsKk::find() const {
    return QStringLiteral("Іздеу");
}
QString ControlTextsKk::copy() const {
    return QStringLiteral("Көшіру");
}
