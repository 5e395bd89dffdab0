/*
 * Holds the Kazakh wording for the dispatch board, the delivery card, returns and the distribution
 * settings. Titles about one order share the number prefix built by no(), and durations and order
 * sources come from the general Kazakh strings reached through common(). Where a number, time or
 * name is followed by a word that governs a case, the value goes through kkCase first, since the
 * ending depends on how the value is read aloud. Status lookups build on each other:
 * deliveryStatus asks cardStatus first, and courierChip ends in courierStatus, so an edit to the
 * inner text also shows in the outer one.
 */
#include "i18n/delivery/delivery_texts_kk.h"

#include "i18n/kk_case.h"

namespace {
// Shared start of the titles below, so that the number sign and the gap after it look alike
// everywhere it is used. waits and splitOut write the sign without a gap themselves and are not
// affected by a change here.
QString no(int n) {
    return QStringLiteral("№ ") + QString::number(n);
}
} // namespace

// Fixed to "kk", so the durations and source names used in zoneTarget, leadFirst and orderFrom
// stay in Kazakh. It passes on a reference, so no copy is made on each call.
const TabroStrings& DeliveryTextsKk::common() const {
    return TabroStrings::forLanguage(QStringLiteral("kk"));
}

QString DeliveryTextsKk::awaitingDecision() const {
    return QStringLiteral("Шешімді күтуде");
}

QString DeliveryTextsKk::distribution() const {
    return QStringLiteral("Бөлу");
}

QString DeliveryTextsKk::handOver() const {
    return QStringLiteral("Беру");
}

QString DeliveryTextsKk::intercom() const {
    return QStringLiteral("Домофон");
}

QString DeliveryTextsKk::confirmButton() const {
    return QStringLiteral("Растау");
}

QString DeliveryTextsKk::reasonHint() const {
    return QStringLiteral("Себеп");
}

QString DeliveryTextsKk::problemsColumn() const {
    return QStringLiteral("Мәселелер");
}

QString DeliveryTextsKk::emptyColumn() const {
    return QStringLiteral("Әзірге бос");
}

QString DeliveryTextsKk::whatHappened() const {
    return QStringLiteral("Не болды");
}

QString DeliveryTextsKk::couriersBarTitle() const {
    return QStringLiteral("Курьерлер");
}

QString DeliveryTextsKk::cashOnHandLabel() const {
    return QStringLiteral("Қолма-қол");
}

QString DeliveryTextsKk::addressTitle() const {
    return QStringLiteral("Мекенжай");
}

QString DeliveryTextsKk::paidLabel() const {
    return QStringLiteral("Төленді");
}

QString DeliveryTextsKk::forecastLabel() const {
    return QStringLiteral("Болжам");
}

QString DeliveryTextsKk::compositionTotal() const {
    return QStringLiteral("Жиыны");
}

// Two codes are named and the last column is the fallback: column("PREPARING") gives
// "Дайындалуда", while ON_ROUTE has no row and gets "Тағайындалды және жолда".
QString DeliveryTextsKk::column(const QString& code) const {
    static const TextMap map{
        {u"PREPARING"_qs, u"Дайындалуда"_qs},
        {u"WAITING_COURIER"_qs, u"Курьерді күтуде"_qs},
    };
    return _pick(map, code, u"Тағайындалды және жолда"_qs);
}

// Here the fallback is the first stage, not the last as in column(): ON_ROUTE and PROBLEMS have
// rows, and PREPARING falls through to "Асхана", the kitchen.
QString DeliveryTextsKk::phoneTab(const QString& code) const {
    static const TextMap map{
        {u"WAITING_COURIER"_qs, u"Күтуде"_qs},
        {u"ON_ROUTE"_qs, u"Жолда"_qs},
        {u"PROBLEMS"_qs, u"Ақаулар"_qs},
    };
    return _pick(map, code, u"Асхана"_qs);
}

// ready matters for ASSIGNED alone; with any other status it is ignored.
QString DeliveryTextsKk::cardStatus(const QString& status, bool ready) const {
    // Must run before the lookup, because the table's ASSIGNED row is the wording for an order
    // that is assigned but not yet ready.
    if (status == u"ASSIGNED" && ready)
        return u"Дайын, тағайындалды"_qs;
    static const TextMap map{
        {u"PENDING"_qs, u"Курьерді күтуде"_qs}, {u"ASSIGNED"_qs, u"Тағайындалды"_qs},
        {u"PICKED_UP"_qs, u"Алды"_qs},          {u"ON_THE_WAY"_qs, u"Жолда"_qs},
        {u"HANDOVER"_qs, u"Беру керек"_qs},
    };
    // An empty string means "not a card status". deliveryStatus relies on that, so a readable
    // fallback here would hide its own texts.
    return _pick(map, status, QString());
}

// Works in two steps. PICKED_UP is known to cardStatus and returns "Алды" at once; DELIVERED gets
// an empty string there and is then found in this table as "Жеткізілді"; a code known to neither
// reads "Өзгеріс".
QString DeliveryTextsKk::deliveryStatus(const QString& code) const {
    static const TextMap map{
        {u"DELIVERED"_qs, u"Жеткізілді"_qs},
        {u"NOT_DELIVERED"_qs, u"Берілмеді"_qs},
        {u"CANCELLED"_qs, u"Жойылды"_qs},
    };
    // Readiness is passed as false, so ASSIGNED reads plainly "Тағайындалды" here, without the
    // word for ready.
    if (const QString card = cardStatus(code, false); !card.isEmpty())
        return card;
    return _pick(map, code, u"Өзгеріс"_qs);
}

// Anything other than the three listed codes is shown as not on shift.
QString DeliveryTextsKk::courierStatus(const QString& code) const {
    static const TextMap map{
        {u"AVAILABLE"_qs, u"Бос"_qs},
        {u"BUSY"_qs, u"Тапсырыс жеткізуде"_qs},
        {u"UNAVAILABLE"_qs, u"Тапсырыс қабылдамайды"_qs},
    };
    return _pick(map, code, u"Ауысымда емес"_qs);
}

// Short forms for a narrow chip. BUSY with a count of 2 gives "Жеткізуде: 2"; for other statuses
// the count is not shown, and AVAILABLE falls through to courierStatus and gives "Бос".
QString DeliveryTextsKk::courierChip(const QString& status, int count) const {
    if (status == u"BUSY")
        return u"Жеткізуде: "_qs + QString::number(count);
    if (status == u"UNAVAILABLE")
        return u"Қабылдамайды"_qs;
    return courierStatus(status);
}

// Has no fallback text, unlike the status lookups: the optional result leaves the choice of
// wording for an unlisted code to the caller.
std::optional<QString> DeliveryTextsKk::payAtDoor(const QString& code) const {
    static const TextMap map{
        {u"CASH"_qs, u"курьерге қолма-қол"_qs},
        {u"CARD"_qs, u"курьерге картамен"_qs},
        {u"KASPI_QR"_qs, u"курьерге Kaspi QR"_qs},
        {u"ONLINE"_qs, u"онлайн төлем"_qs},
    };
    return map.value(code);
}

std::optional<QString> DeliveryTextsKk::notDeliveredKind(const QString& code) const {
    static const TextMap map{
        {u"NO_ANSWER"_qs, u"Есікті ашпайды, жауап бермейді"_qs},
        {u"REFUSED"_qs, u"Қонақ бас тартты"_qs},
        {u"OTHER"_qs, u"Басқа себеп"_qs},
    };
    return map.value(code);
}

// The fallback says only that a decision was made, so an unlisted code gives "шешім: қабылданды"
// and does not name a wrong outcome.
QString DeliveryTextsKk::returnDecision(const QString& decision, const QString& note) const {
    static const TextMap map{
        {u"REDELIVERED"_qs, u"қайта жеткізу"_qs},
        {u"WRITE_OFF"_qs, u"есептен шығарылды"_qs},
        {u"STAFF_SALE"_qs, u"қызметкерге сатылды"_qs},
    };
    const QString text = u"шешім: "_qs + _pick(map, decision, u"қабылданды"_qs);
    // The separator is added only with a note, so an empty note leaves no dangling dot: WRITE_OFF
    // alone gives "шешім: есептен шығарылды".
    return note.isEmpty() ? text : text + u" · "_qs + note;
}

// Four numbers of one type, so a swapped pair would compile and mislabel the groups. 3, 2, 1, 4
// gives "3 бос · 2 жеткізуде · 1 қабылдамайды · 4 ауысымда емес"; zeros are printed too.
QString DeliveryTextsKk::courierCounts(int free, int busy, int unavailable, int offShift) const {
    return QString::number(free) + u" бос · "_qs + QString::number(busy) + u" жеткізуде · "_qs +
           QString::number(unavailable) + u" қабылдамайды · "_qs + QString::number(offShift) +
           u" ауысымда емес"_qs;
}

QString DeliveryTextsKk::refreshesEvery(int seconds) const {
    return QString::number(seconds) + u" секунд сайын жаңарады"_qs;
}

// "дейін" requires the dative, and its ending changes with the number: 5 takes -ке but 6 takes
// -ға. A fixed suffix in the literal would be wrong for some values.
QString DeliveryTextsKk::batchUpTo(int n) const {
    return u"топтамада "_qs + kkCase(QString::number(n), KkCase::dat) + u" дейін"_qs;
}

// "бастап" governs the ablative, so the time needs a different ending here than in deliverBy.
QString DeliveryTextsKk::onShiftSince(const QString& time) const {
    return u"ауысымда, "_qs + kkCase(time, KkCase::abl) + u" бастап"_qs;
}

QString DeliveryTextsKk::shiftDeliveries(int count) const {
    return u"ауысымда жеткізілді: "_qs + QString::number(count);
}

// Reuses backAt for the second half, so the return time is worded the same in both places.
QString DeliveryTextsKk::inHandBackAt(int count, const QString& time) const {
    return u"қолда "_qs + QString::number(count) + u" · "_qs + backAt(time);
}

// The time takes the locative, "at" that time, followed by the verb.
QString DeliveryTextsKk::backAt(const QString& time) const {
    return kkCase(time, KkCase::loc) + u" оралады"_qs;
}

QString DeliveryTextsKk::positionAt(const QString& time) const {
    return u"картадағы орны: "_qs + time;
}

QString DeliveryTextsKk::routePoint(int n) const {
    return QString::number(n) + u"-нүкте"_qs;
}

// The word for "about" comes before the time and "will be ready" after it, so this reads as an
// estimate; readyAt states the time without it.
QString DeliveryTextsKk::willBeReady(const QString& time) const {
    return u"шамамен "_qs + kkCase(time, KkCase::loc) + u" дайын болады"_qs;
}

// The same dative with "дейін" as in batchUpTo, here applied to a time.
QString DeliveryTextsKk::deliverBy(const QString& time) const {
    return kkCase(time, KkCase::dat) + u" дейін жеткізу"_qs;
}

QString DeliveryTextsKk::itemsTotal(int count, const QString& total) const {
    return QString::number(count) + u" позиция · "_qs + total;
}

QString DeliveryTextsKk::transferTo(const QString& name) const {
    return u"Курьерге беру: "_qs + name;
}

QString DeliveryTextsKk::returnTo(const QString& name) const {
    return u"Курьерге қайтару: "_qs + name;
}

// The time is printed before the name although it is the second argument, and the name is that of
// the courier who was late, not the new one.
QString DeliveryTextsKk::transferredFrom(const QString& fromName, const QString& time) const {
    return u"Басқа курьерге берілді, "_qs + time + u": "_qs + fromName + u" кешікті"_qs;
}

// Both times get the locative: the first is when this courier delivers, the second, followed by
// "емес", is the later plan it replaces.
QString DeliveryTextsKk::deliversInstead(const QString& name, const QString& time,
                                         const QString& insteadOf) const {
    return name + u' ' + kkCase(time, KkCase::loc) + u" жеткізеді, "_qs + kkCase(insteadOf, KkCase::loc) +
           u" емес"_qs;
}

// Title for one order; the words after the number match the reassign, unassign and takeOutOfBatch
// labels in the titles that follow.
QString DeliveryTextsKk::assignTitle(int n) const {
    return no(n) + u" тағайындау"_qs;
}

QString DeliveryTextsKk::reassignTitle(int n) const {
    return no(n) + u" қайта тағайындау"_qs;
}

QString DeliveryTextsKk::unassignTitle(int n) const {
    return no(n) + u" курьерден алу"_qs;
}

QString DeliveryTextsKk::splitTitle(int n) const {
    return no(n) + u" топтамадан шығару"_qs;
}

QString DeliveryTextsKk::handoverTitle(int n) const {
    return no(n) + u" кімге беру"_qs;
}

// The number sits between "ready" and "order", so no() is placed inside the phrase and not at its
// start.
QString DeliveryTextsKk::cancelReadyTitle(int n) const {
    return u"Дайын "_qs + no(n) + u" тапсырыстан бас тарту"_qs;
}

// undoTransferTitle is the reverse action; the two differ only in the verb, give against return.
QString DeliveryTextsKk::transferTitle(int n, const QString& name) const {
    return no(n) + u" курьерге беру: "_qs + name;
}

QString DeliveryTextsKk::undoTransferTitle(int n, const QString& name) const {
    return no(n) + u" курьерге қайтару: "_qs + name;
}

QString DeliveryTextsKk::waits(int n) const {
    return u"№"_qs + QString::number(n) + u" күтуде"_qs;
}

QString DeliveryTextsKk::splitOut(int n) const {
    return u"№"_qs + QString::number(n) + u" топтамадан шығарылды"_qs;
}

QString DeliveryTextsKk::returnedAt(const QString& time) const {
    return u"қайтарылды: "_qs + time;
}

QString DeliveryTextsKk::staffSaleTitle(int n) const {
    return no(n) + u" тапсырысты қызметкерге сату"_qs;
}

// The 50 % is part of the wording and is not calculated. sellToStaffOption names it as well, so a
// changed discount means editing both.
QString DeliveryTextsKk::sellToStaffTitle(int n) const {
    return no(n) + u" тапсырысты қызметкерге 50 % жеңілдікпен сату"_qs;
}

QString DeliveryTextsKk::writeOffReturned(int n) const {
    return u"Қайтарылған "_qs + no(n) + u" тапсырысты есептен шығару"_qs;
}

QString DeliveryTextsKk::redeliverLate(int n) const {
    return no(n) + u" қайта жеткізу: уақыты өтті"_qs;
}

// For order 12 the result is "№ 12: жұппен, ..." or "№ 12: жоқ, ...". The comma is written either
// way, so a reason is expected for a refusal and for a match.
QString DeliveryTextsKk::pairWith(int n, bool paired, const QString& reason) const {
    return no(n) + u": "_qs + (paired ? u"жұппен"_qs : u"жоқ"_qs) + u", "_qs + reason;
}

// Without a slack value the line still appears and ends in "белгісіз", unknown; a present value is
// formatted by the general strings.
QString DeliveryTextsKk::leadFirst(int n, const std::optional<QString>& slack) const {
    // The brackets are needed: without them the conditional would take in the whole joined text
    // and not just its last part.
    return u"алдымен "_qs + no(n) + u": мерзімге дейінгі қор "_qs +
           (slack ? common().durationDecimal(*slack) : u"белгісіз"_qs);
}

QString DeliveryTextsKk::deliveryNo(int n) const {
    return no(n) + u" жеткізу"_qs;
}

// Takes whole minutes and leaves splitting them into a readable duration to the general strings.
QString DeliveryTextsKk::zoneTarget(int minutes) const {
    return u"аймақ мақсаты "_qs + common().duration(minutes);
}

QString DeliveryTextsKk::collect(const QString& amount) const {
    return amount + u" алу"_qs;
}

QString DeliveryTextsKk::awaitingAccept(const QString& name) const {
    return name + u" қабылдауын күтеміз"_qs;
}

// Giver first, receiver second. Both names follow a colon, so neither needs a case ending.
QString DeliveryTextsKk::handoverQuestion(int n, const QString& fromName, const QString& toName) const {
    return no(n) + u" тапсырысты бересіз бе? Кімнен: "_qs + fromName + u", кімге: "_qs + toName;
}

QString DeliveryTextsKk::backOnTheWayTitle(int n) const {
    return no(n) + u" тапсырысты жолға қайтару"_qs;
}

QString DeliveryTextsKk::redeliveryNote(const std::optional<QString>& fee, bool canSettle) const {
    QString text = u"Курьер тағы бір рет апарады. Қонақ аймақ бойынша жеткізу ақысын қайта төлейді"_qs;
    // The fee must be added first, as its colon continues the first sentence. A missing fee and an
    // empty one are both skipped.
    if (fee && !fee->isEmpty())
        text += u": "_qs + *fee;
    // This piece starts with the full stop that ends the sentence before it, so the base text must
    // not have one of its own.
    if (!canSettle)
        text += u". Қайталау уақыты өткен соң қала әкімшісі шешеді"_qs;
    return text;
}

QString DeliveryTextsKk::acceptedAtLine(const QString& value) const {
    return u"қабылданды: "_qs + value;
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTextsKk::nowAt(const QString& time) const {
    return u"қазір "_qs + time;
}

QString DeliveryTextsKk::inHand(int count) const {
    return u"қолда "_qs + QString::number(count);
}

QString DeliveryTextsKk::readyAt(const QString& time) const {
    return u"дайын: "_qs + time;
}

QString DeliveryTextsKk::promisedAt(const QString& time) const {
    return u"уәде етілді: "_qs + time;
}

QString DeliveryTextsKk::vehicleBreakdown(const QString& name) const {
    return name + u": көлік бұзылды"_qs;
}

// The unit has to come with the speed string, as none is added.
QString DeliveryTextsKk::speedIs(const QString& speed) const {
    return u"жылдамдық: "_qs + speed;
}

QString DeliveryTextsKk::transferredBecause(const QString& reason) const {
    return u"берілді: "_qs + reason;
}

// The source name is put in lower case because it follows a colon; a name that normally has
// capitals loses them.
QString DeliveryTextsKk::orderFrom(const QString& source) const {
    return u"Тапсырыс: "_qs + common().orderSource(source).toLower();
}

QString DeliveryTextsKk::zoneFee(const QString& zone, const QString& fee) const {
    return zone + u" · жеткізу "_qs + fee;
}

QString DeliveryTextsKk::payOnReceipt(const std::optional<QString>& method) const {
    const QString text = u"Алған кезде төлеу"_qs;
    // A method that is absent and one that is empty are treated alike, so the dot never ends the
    // line.
    return method && !method->isEmpty() ? text + u" · "_qs + *method : text;
}

QString DeliveryTextsKk::notReceived(const QString& amount) const {
    return amount + u" · алынбады"_qs;
}

// Repeats the NOT_DELIVERED wording of deliveryStatus; keep them equal.
QString DeliveryTextsKk::notDeliveredAt(const QString& time) const {
    return u"Берілмеді · "_qs + time;
}

QString DeliveryTextsKk::handTo(const QString& name) const {
    return u"Беру: "_qs + name;
}

// Both versions end by saying who holds the order; only the colon and the reason are left out when
// no reason is given.
QString DeliveryTextsKk::cannotFinish(const QString& name, const QString& reason) const {
    if (reason.isEmpty())
        return name + u" тапсырысты жеткізе алмайды. Тапсырыс оның қолында"_qs;
    return name + u" тапсырысты жеткізе алмайды: "_qs + reason + u". Тапсырыс оның қолында"_qs;
}

// The reason goes in after the colon; batchByDispatcher is the counterpart for a batch put
// together by hand.
QString DeliveryTextsKk::batchAuto(const QString& why) const {
    return u"Автотағайындау жинады: "_qs + why;
}

QString DeliveryTextsKk::modeFastest() const {
    return QStringLiteral("жеткізу жылдамдығы бойынша режим");
}

QString DeliveryTextsKk::returned() const {
    return QStringLiteral("Қайтарылды");
}

// Lower-case twin of the courierStatus fallback, for use inside a line, also repeated in
// courierCounts.
QString DeliveryTextsKk::offShiftLower() const {
    return QStringLiteral("ауысымда емес");
}

QString DeliveryTextsKk::unavailableLower() const {
    return QStringLiteral("қабылдамайды");
}

QString DeliveryTextsKk::tapToMarkBreakdown() const {
    return QStringLiteral("Көлік бұзылғанын белгілеу үшін басыңыз");
}

QString DeliveryTextsKk::tapCourierHint() const {
    return QStringLiteral("Көлік бұзылғанын белгілеу үшін курьерді басыңыз");
}

QString DeliveryTextsKk::distributeNow() const {
    return QStringLiteral("Қазір бөлу");
}

// Ends with a separator and a space: this is the front part of a longer line, and trimming it
// would glue the next text on.
QString DeliveryTextsKk::peak() const {
    return QStringLiteral("Қарбалас · ");
}

QString DeliveryTextsKk::autoAssign() const {
    return QStringLiteral("Автотағайындау");
}

// Names travel time taken from a map with traffic; travelRoads names the plain road map. The two
// tell the user what an estimate rests on.
QString DeliveryTextsKk::travelProvider() const {
    return QStringLiteral("кептелісі бар карта бойынша жол");
}

QString DeliveryTextsKk::cancelGuestRefused() const {
    return QStringLiteral("Тапсырыстан бас тарту (қонақ бас тартты)");
}

QString DeliveryTextsKk::whySo() const {
    return QStringLiteral("Неге солай");
}

QString DeliveryTextsKk::takeOutOfBatch() const {
    return QStringLiteral("Топтамадан шығару");
}

QString DeliveryTextsKk::unassign() const {
    return QStringLiteral("Курьерден алу");
}

QString DeliveryTextsKk::reassign() const {
    return QStringLiteral("Қайта тағайындау");
}

QString DeliveryTextsKk::settingsSaved() const {
    return QStringLiteral("Бөлу баптаулары сақталды");
}

QString DeliveryTextsKk::manualDecision() const {
    return QStringLiteral("Қолмен шешім, өзгерістер тарихында сақталады");
}

QString DeliveryTextsKk::batchByDispatcher() const {
    return QStringLiteral("Топтаманы диспетчер жинады");
}

QString DeliveryTextsKk::whyBatched() const {
    return QStringLiteral("Неге осылай бөлінді");
}

QString DeliveryTextsKk::whyReturning() const {
    return QStringLiteral("Неге қайтарасыз");
}

// Warns of two effects of cancelling a finished order: its products are written off, and money
// already paid is returned as a separate step.
QString DeliveryTextsKk::cancelReadyNote() const {
    return QStringLiteral(
        "Тапсырыстың өнімдері есептен шығарылады. Тапсырыс төленген болса, ақша бөлек қайтарылады");
}

QString DeliveryTextsKk::notReadySoon() const {
    return QStringLiteral("Әлі тез дайын болмайды");
}

QString DeliveryTextsKk::noFreeCourier() const {
    return QStringLiteral("Бос курьер жоқ");
}

QString DeliveryTextsKk::noNewBatches() const {
    return QStringLiteral("Жаңа топтамалар жоқ");
}

QString DeliveryTextsKk::noStaffWithLogin() const {
    return QStringLiteral("Кіруі бар қызметкерлер жоқ");
}

// Quotes the label from writeOff(), so the name in quotation marks must follow that label.
QString DeliveryTextsKk::writeOffNote() const {
    return QStringLiteral("Өзіндік құны «Есептен шығару» құжатымен кетеді, қалдықтар қолмен түзетілмейді");
}

QString DeliveryTextsKk::whyNotDelivering() const {
    return QStringLiteral("Неге жеткізбейміз");
}

QString DeliveryTextsKk::handOverToOther() const {
    return QStringLiteral("Басқа курьерге беру");
}

QString DeliveryTextsKk::noCouriersOnShift() const {
    return QStringLiteral("Ауысымда курьерлер жоқ");
}

QString DeliveryTextsKk::assignToCourier() const {
    return QStringLiteral("Курьерге тағайындау");
}

QString DeliveryTextsKk::travelRoads() const {
    return QStringLiteral("жол картасы бойынша жол");
}

QString DeliveryTextsKk::dispatchSettings() const {
    return QStringLiteral("Бөлу баптаулары");
}

QString DeliveryTextsKk::compareModes() const {
    return QStringLiteral("Режимдерді салыстыру");
}

QString DeliveryTextsKk::onShift() const {
    return QStringLiteral("ауысымда");
}

QString DeliveryTextsKk::refresh() const {
    return QStringLiteral("Жаңарту");
}

// Promises that with all the switches off distribution works as before, so each new setting has to
// be off by default for this to stay true.
QString DeliveryTextsKk::settingsIntro() const {
    return QStringLiteral("Жаңасы осында қосылады. Бәрі өшірулі тұрғанда, бөлу бұрынғыдай жұмыс істейді.");
}

QString DeliveryTextsKk::whoGetsOrder() const {
    return QStringLiteral("Тапсырысты кімге беру");
}

// Describes the order of the queue: fewer deliveries and a longer wait put a courier first.
QString DeliveryTextsKk::queueNote() const {
    return QStringLiteral("Азырақ жеткізген және ұзағырақ күткен курьер бірінші барады.");
}

// Explains three rules at once: who gets the order, how the stops of a trip are ordered, and when
// an order moves to another courier.
QString DeliveryTextsKk::fastestNote() const {
    return QStringLiteral(
        "Тапсырысты оны азырақ кешігумен жеткізетін курьер алады. Сапардағы нүктелер ешкім жалғыз барғаннан "
        "артық кешікпейтін ретпен жүреді. Курьер кешіксе, тапсырыс өзі ертерек жеткізетін курьерге өтеді.");
}

QString DeliveryTextsKk::roadRoutes() const {
    return QStringLiteral("Жолдар бойынша бағыт");
}

// roadRoutesNotReady is the text for the time before the road map is available, when distances are
// still measured in a straight line.
QString DeliveryTextsKk::roadRoutesOn() const {
    return QStringLiteral("Жолдағы уақыт түзу сызықпен емес, жол картасы бойынша есептеледі.");
}

QString DeliveryTextsKk::roadRoutesNotReady() const {
    return QStringLiteral("Жол картасы әлі дайын емес: әзірге түзу сызықпен есептеледі.");
}

QString DeliveryTextsKk::liveSpeed() const {
    return QStringLiteral("Курьерлердің нақты жылдамдығы");
}

// Says the estimate is corrected by how the branch's couriers moved in the last hours, so it
// changes during the day.
QString DeliveryTextsKk::liveSpeedNote() const {
    return QStringLiteral("Жолдағы уақыт филиал курьерлерінің соңғы сағаттардағы жүрісі бойынша түзетіледі. "
                          "Осылай қар, кептеліс және жұма кеші ескеріледі.");
}

QString DeliveryTextsKk::returningCouriers() const {
    return QStringLiteral("Жақында оралатын курьерлер");
}

QString DeliveryTextsKk::returningNote() const {
    return QStringLiteral("Жеткізудегі курьер де тапсырысты бос курьерден кеш жеткізбесе, оны алады.");
}

// The label ends in the unit, so the value entered is whole minutes, as in toleranceMinutes and
// transferGain.
QString DeliveryTextsKk::returningMinutes() const {
    return QStringLiteral("Филиалға ең кеші осынша уақытта оралады, мин");
}

QString DeliveryTextsKk::toleranceMinutes() const {
    return QStringLiteral("Бос курьерден осыншаға кеш жеткізуі мүмкін, мин");
}

QString DeliveryTextsKk::transferSection() const {
    return QStringLiteral("Алынбаған тапсырысты беру");
}

QString DeliveryTextsKk::transferGain() const {
    return QStringLiteral("Басқа курьер осыншаға ертерек жеткізсе, беру, мин");
}

QString DeliveryTextsKk::transferAuto() const {
    return QStringLiteral("Беру өзі жүреді және тапсырыс карточкасында көрінеді, оны болдырмауға болады.");
}

// Counterpart of transferAuto: in the quoted mode a transfer is only suggested. The name in
// quotation marks is the QUEUE text of dispatchMode and has to match it.
QString DeliveryTextsKk::transferHintOnly() const {
    return QStringLiteral("«Кезек бойынша» режимінде жүйе тапсырыс карточкасында беруді тек ұсынады.");
}

QString DeliveryTextsKk::decisionNote() const {
    // The literals are joined in the middle of a phrase, so the space after "Есептен" must stay.
    return QStringLiteral("Шешім диспетчерлік карточкасында көрінеді және тапсырыс тарихында қалады. Есептен "
                          "шығару құжатпен жүреді, қалдықтар қолмен түзетілмейді");
}

QString DeliveryTextsKk::sellToStaff() const {
    return QStringLiteral("Қызметкерге сату");
}

QString DeliveryTextsKk::sellToStaffNote() const {
    return QStringLiteral("Кіруі бар филиал қызметкері тамақ үшін төлейді");
}

QString DeliveryTextsKk::sellToStaffOption() const {
    return QStringLiteral("Қызметкерге сату · 50 % жеңілдік");
}

// The quoted name carries a case ending inside the marks, so a search for the exact writeOff label
// will not find it.
QString DeliveryTextsKk::writeOffNeedsReason() const {
    return QStringLiteral("Өзіндік құны «Есептен шығаруға» кетеді. Себеп керек");
}

QString DeliveryTextsKk::sendAgain() const {
    return QStringLiteral("Қайта жіберу");
}

QString DeliveryTextsKk::redelivery() const {
    return QStringLiteral("Қайта жеткізу");
}

QString DeliveryTextsKk::batchManual() const {
    return QStringLiteral("Топтаманы диспетчер жинады, шешім өзгерістер тарихында");
}

QString DeliveryTextsKk::batch() const {
    return QStringLiteral("Топтама");
}

// The quoted «Алды» and «Жолда» are the PICKED_UP and ON_THE_WAY texts of cardStatus; rename them
// here and in handoverKeepsTimes if those change.
QString DeliveryTextsKk::handoverNote() const {
    return QStringLiteral("«Алды» және «Жолда» уақыты қайта жазылмайды. Тарихта екі курьер де қалады, шешім "
                          "өзгерістер журналына жазылады");
}

QString DeliveryTextsKk::handoverKeepsTimes() const {
    return QStringLiteral("«Алды» және «Жолда» уақыты қалады, тарихта екі курьер де болады");
}

QString DeliveryTextsKk::pickCourier() const {
    return QStringLiteral("Курьерді таңдаңыз");
}

QString DeliveryTextsKk::historyEmpty() const {
    return QStringLiteral("Тарих бос");
}

QString DeliveryTextsKk::composition() const {
    return QStringLiteral("Тапсырыс құрамы");
}

QString DeliveryTextsKk::toZoneTarget() const {
    return QStringLiteral("аймақ мақсатына");
}

QString DeliveryTextsKk::inTime() const {
    return QStringLiteral("уақытында");
}

QString DeliveryTextsKk::deliverByLabel() const {
    return QStringLiteral("Жеткізу мерзімі");
}

// Reminds that handing over before payment moves the whole sum to the new courier, who collects it
// at the door.
QString DeliveryTextsKk::moneyNotTaken() const {
    return QStringLiteral("Ақша әлі қабылданбаған. Берген кезде жаңа курьер бүкіл соманы есік алдында алады");
}

QString DeliveryTextsKk::noMoneyNothingBack() const {
    return QStringLiteral("Тапсырыс бойынша ақша жоқ, қайтаратын ештеңе жоқ");
}

// Like peak(), ends in a separator and waits for the text that follows it.
QString DeliveryTextsKk::pointByAddress() const {
    return QStringLiteral("Мекенжай бойынша нүкте · ");
}

QString DeliveryTextsKk::floor() const {
    return QStringLiteral("Қабат");
}

QString DeliveryTextsKk::entrance() const {
    return QStringLiteral("Кіреберіс");
}

QString DeliveryTextsKk::apartment() const {
    return QStringLiteral("Пәтер");
}

QString DeliveryTextsKk::openFailed() const {
    return QStringLiteral("Жеткізуді ашу мүмкін болмады");
}

QString DeliveryTextsKk::returnedToBranch() const {
    return QStringLiteral("Филиалға қайтарылды");
}

// Repeats returnedToBranch and awaitingDecision in one literal and does not call them, so a new
// wording has to be entered here too.
QString DeliveryTextsKk::returnedPending() const {
    return QStringLiteral("Филиалға қайтарылды · шешімді күтуде");
}

QString DeliveryTextsKk::board() const {
    return QStringLiteral("Тақта");
}

QString DeliveryTextsKk::cardNotLoaded() const {
    return QStringLiteral("Жеткізу карточкасы жүктелмеді");
}

// Tells the user to refresh the board, as the delivery is not there; cardNotLoaded is for a card
// that could not be loaded.
QString DeliveryTextsKk::deliveryNotFound() const {
    return QStringLiteral("Бұл тапсырыстың жеткізуі табылмады: тақтаны жаңартыңыз");
}

// Confirmation shown after the markReturned action, worded as a finished step.
QString DeliveryTextsKk::markReturnedDone() const {
    return QStringLiteral("Белгіленді: тапсырыс филиалда");
}

QString DeliveryTextsKk::markReturned() const {
    return QStringLiteral("Тапсырыс филиалда тұр");
}

// Gives the reason for marking on the courier's behalf: without the mark the courier's shift
// cannot be closed.
QString DeliveryTextsKk::notBackYet() const {
    return QStringLiteral("Курьер «Филиалға қайтардым» деп белгілемеді. Тапсырыс филиалда болса, мұны "
                          "курьердің орнына белгілеңіз: белгісіз оның ауысымын жабу мүмкін емес.");
}

QString DeliveryTextsKk::backOnTheWayDone() const {
    return QStringLiteral("Тапсырыс қайта жолда");
}

// Names both effects of undoing a mistaken «Жеткізілді»: the order is on the way again with the
// same courier, and the cash for it is taken off the courier.
QString DeliveryTextsKk::backOnTheWayNote() const {
    return QStringLiteral("Курьер «Жеткізілді» деп қателесіп белгілесе. Тапсырыс сол курьерде қайта жолда "
                          "болады, ол үшін қолма-қол ақша курьерден алынады.");
}

QString DeliveryTextsKk::backOnTheWay() const {
    return QStringLiteral("Жолға қайтару");
}

QString DeliveryTextsKk::whatToDo() const {
    return QStringLiteral("Тапсырыспен не істейміз");
}

QString DeliveryTextsKk::actions() const {
    return QStringLiteral("Әрекеттер");
}

QString DeliveryTextsKk::history() const {
    return QStringLiteral("Тарих");
}

QString DeliveryTextsKk::lateness() const {
    return QStringLiteral("Кешігу");
}

QString DeliveryTextsKk::cityAdminDecides() const {
    return QStringLiteral("Қала әкімшісі шешеді");
}

// Other texts quote this label as the name of the document, so they have to be updated along with
// it.
QString DeliveryTextsKk::writeOff() const {
    return QStringLiteral("Есептен шығару");
}
