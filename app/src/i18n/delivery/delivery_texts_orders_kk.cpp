/*
 * Supplies the Kazakh wording for delivery orders, refunds, payment corrections, order history,
 * approvals and kitchen timing. Fixed phrases are returned as literals, codes are turned into
 * words through lookup tables or comparisons, and the remaining texts are joined around values the
 * caller passes in. Amounts, dates and times arrive as finished strings, while the list counters
 * are formatted here. The methods change no members, and their shared data is constant tables
 * built on first use, so calls can come in any order. Several phrases quote or complete one
 * another, so a change to one label may need the same change elsewhere.
 */
#include "i18n/delivery/delivery_texts_kk.h"

#include "format/tabro_format.h"

QString DeliveryTextsKk::backToOrders() const {
    return QStringLiteral("Тапсырыстарға");
}

QString DeliveryTextsKk::corrections() const {
    return QStringLiteral("Төлемді түзету");
}

QString DeliveryTextsKk::order() const {
    return QStringLiteral("Тапсырыс");
}

QString DeliveryTextsKk::openOrderFull() const {
    return QStringLiteral("Тапсырысты толық ашу");
}

QString DeliveryTextsKk::giveMoneyBack() const {
    return QStringLiteral("Ақшаны қайтару");
}

// Starts in lower case because it reads as a value, not as a heading like the two labels after it.
QString DeliveryTextsKk::historyNotChosen() const {
    return QStringLiteral("таңдалмаған");
}

QString DeliveryTextsKk::historyWas() const {
    return QStringLiteral("Бұрын");
}

QString DeliveryTextsKk::historyBecame() const {
    return QStringLiteral("Енді");
}

QString DeliveryTextsKk::refundPosted() const {
    return QStringLiteral("Қайтару өткізілді");
}

QString DeliveryTextsKk::refundItems() const {
    return QStringLiteral("Позициялар");
}

QString DeliveryTextsKk::operationNumber() const {
    return QStringLiteral("Операция нөмірі");
}

QString DeliveryTextsKk::refundReasonLabel() const {
    return QStringLiteral("Қайтару себебі");
}

// Same word as historyWas, but a separate key for the correction form. The messages correctSame,
// correctSumDiffers and correctTotals mention this label and correctAfter by their words, so
// renaming either label means rewording those messages too.
QString DeliveryTextsKk::correctBefore() const {
    return QStringLiteral("Бұрын");
}

// Holds the currency sign but no whole-number hint; amountWholeTenge is the variant that asks for
// whole tenge.
QString DeliveryTextsKk::correctAmountLabel() const {
    return QStringLiteral("Сома, ₸");
}

QString DeliveryTextsKk::correctReasonLabel() const {
    return QStringLiteral("Түзету себебі");
}

QString DeliveryTextsKk::correctButton() const {
    return QStringLiteral("Түзету");
}

QString DeliveryTextsKk::guestLabel() const {
    return QStringLiteral("Қонақ");
}

QString DeliveryTextsKk::orderAddressLabel() const {
    return QStringLiteral("Мекенжай");
}

QString DeliveryTextsKk::orderPaymentLabel() const {
    return QStringLiteral("Төлем");
}

QString DeliveryTextsKk::cancelReasonRequired() const {
    return QStringLiteral("Себеп, міндетті");
}

QString DeliveryTextsKk::cancelOrderButton() const {
    return QStringLiteral("Тапсырыстан бас тарту");
}

QString DeliveryTextsKk::openShiftButton() const {
    return QStringLiteral("Ауысымды ашу");
}

QString DeliveryTextsKk::tillCashOperation() const {
    return QStringLiteral("Касса операциясы");
}

QString DeliveryTextsKk::wholeBranch() const {
    return QStringLiteral("Бүкіл филиал");
}

QString DeliveryTextsKk::refuseButton() const {
    return QStringLiteral("Бас тарту");
}

QString DeliveryTextsKk::ordersChannel() const {
    return QStringLiteral("Арна");
}

QString DeliveryTextsKk::ordersAllChannels() const {
    return QStringLiteral("Барлық арналар");
}

QString DeliveryTextsKk::ordersPayment() const {
    return QStringLiteral("Төлем");
}

QString DeliveryTextsKk::ordersFailed() const {
    return QStringLiteral("Тапсырыстар жүктелмеді");
}

// Maps an order status code to the word shown to staff. The table is created on the first call and
// only read afterwards. Keys are matched as written here, in upper case. The same code can need
// other words elsewhere: CANCELLED reads differently in historyKind and approvalStatus, so the
// tables cannot be merged.
QString DeliveryTextsKk::orderStatus(const QString& code) const {
    static const TextMap map{
        {u"DRAFT"_qs, u"Ашық"_qs},
        {u"NEW"_qs, u"Жаңа"_qs},
        {u"ACCEPTED"_qs, u"Қабылданды"_qs},
        {u"SCHEDULED"_qs, u"Алдын ала тапсырыс"_qs},
        {u"SENT_TO_PRODUCTION"_qs, u"Асханада"_qs},
        {u"COOKING"_qs, u"Дайындалуда"_qs},
        {u"ASSEMBLING"_qs, u"Жиналуда"_qs},
        {u"READY_FOR_PICKUP"_qs, u"Беруге дайын"_qs},
        {u"PICKED_UP"_qs, u"Курьерде"_qs},
        {u"ON_THE_WAY"_qs, u"Жолда"_qs},
        {u"DELIVERED"_qs, u"Жеткізілді"_qs},
        {u"RETURNED"_qs, u"Қайтарылды"_qs},
        {u"COMPLETED"_qs, u"Берілді"_qs},
        {u"CANCELLED"_qs, u"Жойылды"_qs},
    };
    // The third argument is the text for a code the table lacks. It says the status is being
    // clarified, so a newly introduced status shows as a neutral phrase and not as a raw code.
    return _pick(map, code, u"Мәртебесі нақтылануда"_qs);
}

QString DeliveryTextsKk::orderType(const QString& code) const {
    static const TextMap map{
        {u"PICKUP"_qs, u"Өзі алып кету"_qs},
        {u"DELIVERY"_qs, u"Жеткізу"_qs},
        {u"DINE_IN"_qs, u"Зал"_qs},
    };
    // An unlisted type falls back to the plain word for an order, which stays true whatever the
    // type is.
    return _pick(map, code, u"Тапсырыс"_qs);
}

QString DeliveryTextsKk::createdVia(const QString& source) const {
    static const TextMap map{
        {u"POS"_qs, u"Кассада жасалды"_qs},
        {u"OPERATOR"_qs, u"Оператор жасады"_qs},
        {u"WEB"_qs, u"Сайтта жасалды"_qs},
        {u"APP"_qs, u"Қосымшада жасалды"_qs},
        {u"AGGREGATOR"_qs, u"Агрегатордан келді"_qs},
        {u"KIOSK"_qs, u"Киоскіде жасалды"_qs},
    };
    // The fallback says only that the order was created and leaves out where, so an unlisted
    // source produces no false claim about its origin.
    return _pick(map, source, u"Жасалды"_qs);
}

// The label comes before the number and no ending is attached to the digits, so the same wording
// fits 0, 1 or 250. ordersActive and ordersCancelled are built the same way.
QString DeliveryTextsKk::ordersAll(int count) const {
    return u"Барлығы "_qs + TabroFormat::number(count);
}

QString DeliveryTextsKk::ordersActive(int count) const {
    return u"Жұмыста "_qs + TabroFormat::number(count);
}

QString DeliveryTextsKk::ordersCancelled(int count) const {
    return u"Жойылғаны "_qs + TabroFormat::number(count);
}

// Kazakh puts the whole before the part, so the output order is the reverse of the parameters:
// shown 20 and total 135 give "135 ішінен 20 көрсетілді". Swapping the arguments at a call would
// still compile, as both are int.
QString DeliveryTextsKk::ordersShown(int shown, int total) const {
    return TabroFormat::number(total) + u" ішінен "_qs + TabroFormat::number(shown) + u" көрсетілді"_qs;
}

// The query is placed between the quotation marks exactly as received, so an empty query would
// give an empty pair of quotes.
QString DeliveryTextsKk::nothingFoundFor(const QString& query) const {
    return u"«"_qs + query + u"» бойынша тапсырыс жоқ"_qs;
}

// The time leads the sentence, as in promisedBy, because the Kazakh verb closes it: "14:30" gives
// "14:30 жасалды".
QString DeliveryTextsKk::orderCreatedAt(const QString& time) const {
    return time + u" жасалды"_qs;
}

QString DeliveryTextsKk::promisedBy(const QString& time) const {
    return time + u" дейін уәде етілді"_qs;
}

QString DeliveryTextsKk::cancelReasonLine(const QString& reason) const {
    return u"Бас тарту себебі: "_qs + reason;
}

QString DeliveryTextsKk::notDeliveredWhy(const QString& reason) const {
    return u"Берілмеді: "_qs + reason;
}

// Names a payment method on its own. refundTo has its own table for the same four codes, worded as
// a direction for the money, so a new method has to be added in both places.
QString DeliveryTextsKk::paymentMethod(const QString& code) const {
    static const TextMap map{
        {u"CASH"_qs, u"Қолма-қол"_qs},
        {u"CARD"_qs, u"Карта"_qs},
        {u"KASPI"_qs, u"Kaspi"_qs},
        {u"ONLINE"_qs, u"Онлайн"_qs},
    };
    return _pick(map, code, u"Басқа тәсіл"_qs);
}

// The leading comma and space make this a tail for text already on the line, not a sentence of its
// own. For "5 000 ₸" it yields ", 5 000 ₸ сомасынан қайтарым".
QString DeliveryTextsKk::changeFrom(const QString& amount) const {
    return u", "_qs + amount + u" сомасынан қайтарым"_qs;
}

QString DeliveryTextsKk::discountLine(const QString& amount) const {
    // The minus sign is part of the label, so the amount has to come without one: "500 ₸" gives
    // "Жеңілдік: −500 ₸", while "−500 ₸" would show two signs.
    return u"Жеңілдік: −"_qs + amount;
}

QString DeliveryTextsKk::deliveryFeeLine(const QString& amount) const {
    return u"Жеткізу: "_qs + amount;
}

// Begins like deliveryFeeLine, then marks the price as set by hand and gives the reason. The
// separator before the reason is added unconditionally, so an empty reason leaves the line ending
// in a dangling dot.
QString DeliveryTextsKk::manualFeeLine(const QString& amount, const QString& reason) const {
    return u"Жеткізу: "_qs + amount + u" · баға қолмен · "_qs + reason;
}

QString DeliveryTextsKk::totalLine(const QString& amount) const {
    return u"Жиыны: "_qs + amount;
}

// Lower case, like refundedAmount, so it can follow other text on a line. itemRefundable repeats
// the same opening words for a single item.
QString DeliveryTextsKk::paidAmount(const QString& amount) const {
    return u"төленді: "_qs + amount;
}

QString DeliveryTextsKk::refundedAmount(const QString& amount) const {
    return u"қайтарылды: "_qs + amount;
}

// Tests for one code only; any other value, including an empty one, reads as a refund by the same
// method. The result is in lower case so that it fits in the middle of refundLine.
QString DeliveryTextsKk::refundChannel(const QString& code) const {
    return code == u"KASPI_TRANSFER" ? u"Kaspi аударымымен"_qs : u"сол тәсілмен"_qs;
}

// Takes the channel as finished words, such as the result of refundChannel, not as a code. With "1
// 000 ₸", "сол тәсілмен" and a reason "X" the line is "Қайтару 1 000 ₸, сол тәсілмен: X".
QString DeliveryTextsKk::refundLine(const QString& amount, const QString& channel,
                                    const QString& reason) const {
    return u"Қайтару "_qs + amount + u", "_qs + channel + u": "_qs + reason;
}

// Forms a pair with correctionAfter. The ways come in as one ready string, so joining several
// methods and their amounts is up to the caller.
QString DeliveryTextsKk::correctionBefore(const QString& ways) const {
    return u"Бұрын: "_qs + ways;
}

QString DeliveryTextsKk::correctionAfter(const QString& ways) const {
    return u"Енді: "_qs + ways;
}

// Marks a payment that came from a correction, while correctedMark marks one that was corrected.
// Both take a document number, so mixing them up would reverse the meaning without any visible
// error.
QString DeliveryTextsKk::correctionMark(const QString& number) const {
    return u"№ "_qs + number + u" түзету бойынша"_qs;
}

QString DeliveryTextsKk::correctedMark(const QString& number) const {
    return u"түзетілді, № "_qs + number + u" құжат"_qs;
}

QString DeliveryTextsKk::correctDone(const QString& number) const {
    return u"Төлем түзетілді, № "_qs + number + u" құжат"_qs;
}

QString DeliveryTextsKk::orderReasonLine(const QString& value) const {
    return u"Себебі: "_qs + value;
}

QString DeliveryTextsKk::refundTitle(const QString& number) const {
    return u"Ақшаны қайтару: № "_qs + number + u" тапсырыс"_qs;
}

QString DeliveryTextsKk::toGuest(const QString& amount) const {
    return u"Қонаққа қайтару: "_qs + amount;
}

QString DeliveryTextsKk::canRefund(const QString& amount) const {
    return amount + u" қайтаруға болады"_qs;
}

// Unlike most of the amount texts, this takes two amounts of the same type; the first is what was
// paid and the second what can still be returned.
QString DeliveryTextsKk::itemRefundable(const QString& paid, const QString& refundable) const {
    return u"төленді: "_qs + paid + u" · қайтару: "_qs + refundable;
}

// Turns a refund check's code into a message for the user. Only one code is matched per call, and
// the two extra strings matter in one branch each: maximum for OVER_PAYMENT and item for
// ITEM_SHORT. For other codes they are ignored and may be empty.
QString DeliveryTextsKk::refundProblem(const QString& code, const QString& maximum,
                                       const QString& item) const {
    if (code == u"NOTHING_LEFT")
        return u"Қайтаратын ештеңе жоқ: бәрі қайтарылған"_qs;
    if (code == u"NO_AMOUNT")
        return u"Қайтару сомасын көрсетіңіз"_qs;
    // Goes with the amountWholeTenge label, which announces the same rule before the user types.
    if (code == u"WHOLE_TENGE")
        return u"Тек бүтін теңгемен қайтарылады, тиынсыз"_qs;
    // The limit is quoted as it was passed, so it must already be formatted: "2 000 ₸" appears
    // unchanged in the middle of the sentence.
    if (code == u"OVER_PAYMENT")
        return u"Бұл төлемнен ең көбі "_qs + maximum + u" қайтаруға болады"_qs;
    if (code == u"NO_ITEMS")
        return u"Позицияларды белгілеңіз"_qs;
    if (code == u"ITEM_SHORT")
        return u"«"_qs + item + u"» позициясы бойынша төлем жетпейді"_qs;
    // Reached by every code not tested above, with the message that the marked items are already
    // fully refunded. A new code therefore needs its own branch before this line, or it will be
    // reported with these words.
    return u"Белгіленген позициялар бойынша бәрі қайтарылған"_qs;
}

QString DeliveryTextsKk::correctPaymentTitle(const QString& number) const {
    return u"Төлемді түзету: № "_qs + number + u" тапсырыс"_qs;
}

QString DeliveryTextsKk::correctTotals(const QString& before, const QString& after) const {
    return u"Бұрын "_qs + before + u", енді "_qs + after;
}

// Takes the size of the gap without a sign, because the word after it carries the direction: here
// the new sum falls short, in correctExtra it is too large.
QString DeliveryTextsKk::correctShort(const QString& value) const {
    return value + u" жетпейді"_qs;
}

QString DeliveryTextsKk::correctExtra(const QString& value) const {
    return value + u" артық"_qs;
}

// Gives the heading of a history entry. Some values are whole statements, while others, such as
// those for STATUS_CHANGED and QUANTITY_CHANGED, only name what changed and say nothing about the
// old or new value.
QString DeliveryTextsKk::historyKind(const QString& code) const {
    static const TextMap map{
        {u"ORDER_CREATED"_qs, u"Тапсырыс құрылды"_qs},
        {u"STATUS_CHANGED"_qs, u"Мәртебе"_qs},
        {u"CANCELLED"_qs, u"Бас тарту"_qs},
        {u"ITEM_ADDED"_qs, u"Позиция қосылды"_qs},
        {u"ITEM_REMOVED"_qs, u"Позиция жойылды"_qs},
        {u"QUANTITY_CHANGED"_qs, u"Саны"_qs},
        {u"PRICE_CHANGED"_qs, u"Бағасы"_qs},
        {u"DISCOUNT_CHANGED"_qs, u"Жеңілдік"_qs},
        {u"PAYMENT_TYPE_CHANGED"_qs, u"Төлем тәсілі өзгертілді"_qs},
        {u"KITCHEN_STARTED_EARLY"_qs, u"Есептелгеннен ерте басталды («Қазір бастау»)"_qs},
        {u"ORDER_RENUMBERED"_qs, u"Нөмір өзгерді (өз жұмыс күнінің нөмірі)"_qs},
        {u"PAYMENT"_qs, u"Төлем"_qs},
        {u"PARTIAL_PAYMENT"_qs, u"Ішінара төлем"_qs},
        {u"PAYMENT_FAILED"_qs, u"Төлем өтпеді"_qs},
        {u"REFUND"_qs, u"Қайтару"_qs},
        {u"RECEIPT_PRINTED"_qs, u"Чекті басу"_qs},
        {u"RECEIPT_REPRINTED"_qs, u"Чекті қайта басу"_qs},
        {u"RISK_EVENT"_qs, u"Қауіпті операция"_qs},
    };
    return _pick(map, code, u"Басқа операция"_qs);
}

// Describes risky operations, a separate code set from historyKind even where the names coincide.
// ITEM_REMOVED is simply a removed item there, but here it says the removal came after payment.
QString DeliveryTextsKk::historyRisk(const QString& code) const {
    static const TextMap map{
        {u"ITEM_REMOVED"_qs, u"Төлемнен кейін позицияны жою"_qs},
        {u"EDIT_AFTER_PAYMENT"_qs, u"Төленген тапсырысты өзгерту"_qs},
        {u"DISCOUNT"_qs, u"Қолмен берілген жеңілдік"_qs},
        {u"FOREIGN_PIN"_qs, u"Басқа біреудің PIN-кодымен растау"_qs},
        {u"DRAWER_OPEN"_qs, u"Ақша жәшігі сатусыз ашылды"_qs},
        {u"CANCEL"_qs, u"Тапсырыстан бас тарту"_qs},
        {u"REFUND"_qs, u"Қайтару"_qs},
        {u"RECEIPT_REPRINT"_qs, u"Чекті қайта басу"_qs},
        {u"CASH_IN"_qs, u"Кассаға салу"_qs},
        {u"CASH_OUT"_qs, u"Кассадан алу"_qs},
        {u"CUSTODY_CORRECTION"_qs, u"Кассирдегі ақшаны түзету"_qs},
        {u"PAYMENT_CORRECTION"_qs, u"Тапсырыс төлемін түзету"_qs},
    };
    // The fallback calls the operation special, not merely other as historyKind does, so an
    // unlisted risk code still stands out from ordinary entries.
    return _pick(map, code, u"Ерекше операция"_qs);
}

// The values start with a capital so they can stand alone; historyPrinter lowers them when they
// end a sentence.
QString DeliveryTextsKk::printJobStatus(const QString& code) const {
    static const TextMap map{
        {u"PENDING"_qs, u"Кезекте"_qs}, {u"CLAIMED"_qs, u"Басылуда"_qs},  {u"SUCCEEDED"_qs, u"Басылды"_qs},
        {u"FAILED"_qs, u"Қате"_qs},     {u"CANCELLED"_qs, u"Жойылды"_qs},
    };
    return _pick(map, code, u"Мәртебесі нақтылануда"_qs);
}

// Same choice as refundChannel, but the second text is capitalised for use at the start of a line.
// A new channel code has to be handled in both methods.
QString DeliveryTextsKk::historyRefundChannel(const QString& code) const {
    return code == u"KASPI_TRANSFER" ? u"Kaspi аударымымен"_qs : u"Сол тәсілмен"_qs;
}

// Chooses only the Kazakh words here, the verb from added and the noun from kind, and leaves the
// assembly to _discountChange. The optional amount, code and percent are passed on untouched, so
// their absence is for that method to deal with.
QString DeliveryTextsKk::historyDiscountChange(bool added, const std::optional<QString>& amount,
                                               const std::optional<QString>& code, const QString& kind,
                                               const std::optional<QString>& percent) const {
    // These nouns are in lower case because they are used after the capitalised verb chosen below.
    static const TextMap kinds{
        {u"MANUAL"_qs, u"қолмен берілген жеңілдік"_qs},
        {u"PROMO_CODE"_qs, u"промокод жеңілдігі"_qs},
        {u"LOYALTY"_qs, u"бонустар"_qs},
        {u"AGGREGATOR"_qs, u"агрегатор жеңілдігі"_qs},
    };
    return _discountChange(added ? u"Қосылды"_qs : u"Алынды"_qs, _pick(kinds, kind, u"жеңілдік"_qs), amount,
                           code, percent);
}

QString DeliveryTextsKk::historyDiscountState(const QString& discount, const QString& total) const {
    return u"жеңілдік "_qs + discount + u", жиыны "_qs + total;
}

// Describes an order line's quantity and cost. The strings are display-ready, but quantity is also
// examined by _isOnePiece, so it must stay in a form that helper can recognise.
QString DeliveryTextsKk::historyItemState(const QString& quantity, const QString& price,
                                          const QString& lineTotal) const {
    // For a single piece the unit price is left out and only the line total is shown. With several
    // pieces both appear, for example a price of "1 500 ₸" and a total of "3 000 ₸" for two.
    if (_isOnePiece(quantity))
        return u"1 дана, "_qs + lineTotal;
    return _quantity(quantity) + u" дана, бағасы "_qs + price + u", барлығы "_qs + lineTotal;
}

// The total is printed first although paid is the first parameter: paid "3 000 ₸" and total "5 000
// ₸" give "5 000 ₸ ішінен 3 000 ₸ төленді".
QString DeliveryTextsKk::historyPaidOf(const QString& paid, const QString& total) const {
    return total + u" ішінен "_qs + paid + u" төленді"_qs;
}

QString DeliveryTextsKk::historyRefund(const QString& amount, bool failed) const {
    // The brackets keep the choice to the ending alone. Both endings begin with a space, which
    // separates them from the amount.
    return amount + (failed ? u" қайтару өтпеді"_qs : u" қайтарылды"_qs);
}

QString DeliveryTextsKk::historyReason(const QString& text) const {
    return u"Себеп: "_qs + text;
}

QString DeliveryTextsKk::historyComment(const QString& text) const {
    return u"Түсініктеме: "_qs + text;
}

QString DeliveryTextsKk::historyAmount(const QString& amount) const {
    return u"Сомасы "_qs + amount;
}

// Expects the status as words, such as a result of printJobStatus, not as a code. Lowering the
// case lets it follow the colon: "Басылды" becomes "басылды".
QString DeliveryTextsKk::historyPrinter(const QString& printer, const QString& status) const {
    return u"«"_qs + printer + u"» принтері: "_qs + status.toLower();
}

QString DeliveryTextsKk::historyReprintNo(int n) const {
    // The no-break space keeps the number on the same line as its sign when the text wraps.
    return u"Қайталау №\u00A0"_qs + QString::number(n);
}

// The word for "day" after the date carries the case ending, so the date string can be inserted in
// any format without being inflected.
QString DeliveryTextsKk::historyNotRecorded(const QString& date) const {
    return u"Позициялардың өзгерісі "_qs + date + u" күніне дейін жазылмаған"_qs;
}

// One text covers a CANCELLED request whether it was withdrawn or ran out of time, so the two
// cannot be told apart from this wording.
QString DeliveryTextsKk::approvalStatus(const QString& code) const {
    static const TextMap map{
        {u"APPROVED"_qs, u"Расталды"_qs},
        {u"USED"_qs, u"Кассада қолданылды"_qs},
        {u"REJECTED"_qs, u"Бас тартылды"_qs},
        {u"CANCELLED"_qs, u"Кері қайтарылды немесе мерзімі өтті"_qs},
    };
    // Unlisted codes read as still waiting for an answer. A new final status must be added to the
    // table, or it would be shown as an open request.
    return _pick(map, code, u"Жауап күтуде"_qs);
}

// Labels the free text of a request according to its kind: for a shift closing it is what remains,
// for a cancellation or refund a comment, and otherwise a plain reason.
QString DeliveryTextsKk::requestReasonLabel(const QString& kind) const {
    static const TextMap map{
        {u"SHIFT_CLOSE"_qs, u"Қалғаны"_qs},
        {u"ORDER_CANCEL"_qs, u"Түсініктеме"_qs},
        {u"REFUND"_qs, u"Түсініктеме"_qs},
    };
    return _pick(map, kind, u"Себеп"_qs);
}

QString DeliveryTextsKk::requestedBy(const QString& name, const QString& when) const {
    return u"Сұраған: "_qs + name + u", "_qs + when;
}

// Lower case, unlike requestedBy, so it can continue a line that has already started.
QString DeliveryTextsKk::answeredBy(const QString& name) const {
    return u"жауап берген: "_qs + name;
}

QString DeliveryTextsKk::orderNo(const QString& number) const {
    return u"№ "_qs + number + u" тапсырыс"_qs;
}

QString DeliveryTextsKk::manualDiscount(const QString& value) const {
    return u"Қолмен жеңілдік "_qs + value;
}

QString DeliveryTextsKk::discountOverPromotion(const QString& value) const {
    return u"Акциясы бар тапсырысқа "_qs + value + u" жеңілдік"_qs;
}

// Any direction other than "IN" is worded as taking cash out, so the caller must pass exactly that
// string for a deposit.
QString DeliveryTextsKk::cashOperationWhat(const QString& direction, const QString& amount,
                                           const QString& typeName) const {
    // The brackets around the choice are needed because ?: binds more weakly than +. Without them
    // a deposit would return only its first words, losing the amount and the type name.
    return (direction == u"IN" ? u"Кассаға салу"_qs : u"Кассадан алу"_qs) + u' ' + amount + u": "_qs +
           typeName;
}

QString DeliveryTextsKk::noRevenueWhat(const QString& amount, const QString& typeName) const {
    return u"Түсімсіз "_qs + amount + u": "_qs + typeName;
}

// Adds the word for a refund after what is being refunded and lets _refundWhat combine that phrase
// with the item list.
QString DeliveryTextsKk::refundWhat(const QString& what, const QStringList& items) const {
    return _refundWhat(what + u" қайтару"_qs, items);
}

QString DeliveryTextsKk::refundViaKaspi(const QString& amount) const {
    return amount + u" Kaspi аударымымен"_qs;
}

QString DeliveryTextsKk::refundTo(const QString& amount, const QString& method) const {
    // Each value starts with its own space because it is glued straight onto the amount: "500 ₸"
    // with CASH gives "500 ₸ қолма-қол".
    static const TextMap map{
        {u"CASH"_qs, u" қолма-қол"_qs},
        {u"CARD"_qs, u" картаға"_qs},
        {u"KASPI"_qs, u" Kaspi-ге"_qs},
        {u"ONLINE"_qs, u" қонақтың картасына"_qs},
    };
    // An unlisted method adds an empty string, leaving the bare amount with no trailing space.
    // paymentMethod names such a code as another method instead.
    return amount + _pick(map, method, QString());
}

// The minutes are worded by the shared duration helper, so only the word for "more" is added here.
QString DeliveryTextsKk::pausedFor(int minutes) const {
    return u"тағы "_qs + common().duration(minutes);
}

QString DeliveryTextsKk::intercomStatus(const QString& code) const {
    static const TextMap map{
        {u"WORKS"_qs, u"Домофон істейді"_qs},
        {u"BROKEN"_qs, u"Домофон істемейді"_qs},
    };
    // Any code besides the two listed, including an empty one, is shown as having no intercom.
    return _pick(map, code, u"Домофон жоқ"_qs);
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTextsKk::clearSearch() const {
    return QStringLiteral("Іздеуді тазарту");
}

QString DeliveryTextsKk::chooseOrder() const {
    return QStringLiteral("Тізімнен тапсырысты таңдаңыз");
}

QString DeliveryTextsKk::noOrdersInPeriod() const {
    return QStringLiteral("Кезеңде тапсырыстар жоқ");
}

QString DeliveryTextsKk::ordersRefreshItself() const {
    return QStringLiteral("тізім өзі жаңарады");
}

QString DeliveryTextsKk::ordersMoreOnScroll() const {
    return QStringLiteral("айналдырғанда тағы");
}

QString DeliveryTextsKk::allPayments() const {
    return QStringLiteral("Барлық төлемдер");
}

// Tells the user that a phone search works from the last four digits, so the sentence must change
// if the search rule does. ordersSearchHint is the short form naming the same four fields.
QString DeliveryTextsKk::ordersSearchHelp() const {
    return QStringLiteral(
        "Тапсырыс нөмірі, қонақ телефоны (соңғы 4 цифрдан бастап), аты немесе сомасы бойынша іздеңіз");
}

QString DeliveryTextsKk::ordersSearchHint() const {
    return QStringLiteral("Нөмір, телефон, аты, сома");
}

QString DeliveryTextsKk::training() const {
    return QStringLiteral("Оқу");
}

QString DeliveryTextsKk::whereCounted() const {
    return QStringLiteral("Есепте қай жерде");
}

QString DeliveryTextsKk::guestCard() const {
    return QStringLiteral("Қонақ карточкасы");
}

QString DeliveryTextsKk::orderNotLoaded() const {
    return QStringLiteral("Тапсырыс жүктелмеді");
}

QString DeliveryTextsKk::correctPayment() const {
    return QStringLiteral("Төлемді түзету");
}

QString DeliveryTextsKk::refundMoney() const {
    return QStringLiteral("Ақша қайтару");
}

QString DeliveryTextsKk::operationHistory() const {
    return QStringLiteral("Операциялар тарихы");
}

// The minimum of three letters is only stated here, not checked. correctReasonMissing states the
// same number, so a new limit has to be written into both texts.
QString DeliveryTextsKk::refundReasonMissing() const {
    return QStringLiteral("Қайтару себебін жазыңыз: кемінде 3 әріп");
}

QString DeliveryTextsKk::operationNumberHint() const {
    return QStringLiteral("Kaspi аударымының немесе терминал чегінің нөмірі, бар болса");
}

QString DeliveryTextsKk::refunding() const {
    return QStringLiteral("Қайтарып жатырмыз");
}

QString DeliveryTextsKk::refundFailed() const {
    return QStringLiteral("Қайтаруды өткізу мүмкін болмады, қайталаңыз");
}

// Promises that repeating will not refund twice, which holds only while the refund operation
// treats a retry as the same request. correctOffline makes the same promise for corrections.
QString DeliveryTextsKk::refundOffline() const {
    return QStringLiteral("Байланыс жоқ. Қайталаңыз: қайтару екі рет өтпейді");
}

// For an unknown outcome, unlike refundFailed: the refund may already have gone through. The user
// is told to repeat this very refund, since starting a new one would not be covered by the
// promise.
QString DeliveryTextsKk::refundUnanswered() const {
    return QStringLiteral(
        "Сервер қайтаруды растамады: ол өтіп кетуі мүмкін. Осы қайтаруды қайталаңыз — ол екі рет өтпейді");
}

QString DeliveryTextsKk::correctionUnanswered() const {
    return QStringLiteral("Сервер түзетуді растамады: ол өтіп кетуі мүмкін. Соны қайталаңыз — ол екі рет өтпейді");
}

QString DeliveryTextsKk::byKaspiTransfer() const {
    return QStringLiteral("Kaspi аударымымен");
}

QString DeliveryTextsKk::sameMethod() const {
    return QStringLiteral("Қонақ төлеген тәсілмен");
}

QString DeliveryTextsKk::howToRefund() const {
    return QStringLiteral("Қалай қайтару");
}

QString DeliveryTextsKk::fromWhichPayment() const {
    return QStringLiteral("Қай төлемнен");
}

QString DeliveryTextsKk::alreadyRefunded() const {
    return QStringLiteral("қайтарылып қойған");
}

QString DeliveryTextsKk::amountWholeTenge() const {
    return QStringLiteral("Сома, ₸ (бүтін теңге)");
}

QString DeliveryTextsKk::scopePart() const {
    return QStringLiteral("Бөлігі");
}

QString DeliveryTextsKk::scopeWhole() const {
    return QStringLiteral("Бүкіл тапсырыс");
}

QString DeliveryTextsKk::correctFailed() const {
    return QStringLiteral("Төлемді түзету мүмкін болмады, қайталаңыз");
}

QString DeliveryTextsKk::correctOffline() const {
    return QStringLiteral("Байланыс жоқ. Қайталаңыз: түзету екі рет өтпейді");
}

QString DeliveryTextsKk::correctTypesFailed() const {
    return QStringLiteral("Төлем тәсілдерін жүктеу мүмкін болмады, қайталаңыз");
}

QString DeliveryTextsKk::correctNoWays() const {
    return QStringLiteral("Қолмен таңдалатын төлем тәсілдері жоқ");
}

QString DeliveryTextsKk::correctReasonMissing() const {
    return QStringLiteral("Себебін жазыңыз: кемінде 3 әріп");
}

// Reports that the new split equals the old one, so there is nothing to correct. correctSumDiffers
// covers the other case, where the totals do not match.
QString DeliveryTextsKk::correctSame() const {
    return QStringLiteral("Енді бұрынғымен бірдей: түзететін ештеңе жоқ");
}

QString DeliveryTextsKk::correctSumDiffers() const {
    return QStringLiteral("Енді бұрынғыға тең болуы керек");
}

QString DeliveryTextsKk::correctNoAmount() const {
    return QStringLiteral("Әр тәсілдің сомасын көрсетіңіз");
}

QString DeliveryTextsKk::correctNoWay() const {
    return QStringLiteral("Төлем тәсілін таңдаңыз");
}

QString DeliveryTextsKk::correctNoPayment() const {
    return QStringLiteral("Қай төлемді түзету керегін белгілеңіз");
}

QString DeliveryTextsKk::correcting() const {
    return QStringLiteral("Түзетіп жатырмыз");
}

QString DeliveryTextsKk::correctSumOk() const {
    return QStringLiteral("Сома сәйкес келеді");
}

QString DeliveryTextsKk::correctRemoveWay() const {
    return QStringLiteral("Тәсілді алып тастау");
}

QString DeliveryTextsKk::correctAddWay() const {
    return QStringLiteral("Тәсіл қосу");
}

QString DeliveryTextsKk::correctWay() const {
    return QStringLiteral("Төлем тәсілі");
}

QString DeliveryTextsKk::correctAfter() const {
    return QStringLiteral("Енді");
}

QString DeliveryTextsKk::correctBeforeHelp() const {
    return QStringLiteral("Түзететін төлемдерді белгілеңіз");
}

QString DeliveryTextsKk::correctPaymentHelp() const {
    return QStringLiteral(
        "Кассир төлем тәсілін қате таңдаса. Тапсырыс сомасы өзгермейді, бастапқы төлем тарихта қалады");
}

QString DeliveryTextsKk::historyApproved() const {
    return QStringLiteral("Басқа қызметкер растады");
}

QString DeliveryTextsKk::noOperationsYet() const {
    return QStringLiteral("Әзірге операциялар жоқ");
}

QString DeliveryTextsKk::historyForbidden() const {
    return QStringLiteral("Тапсырыс операцияларының тарихын көруге құқық жоқ");
}

QString DeliveryTextsKk::moreDetails() const {
    return QStringLiteral("Толығырақ, қаласаңыз");
}

QString DeliveryTextsKk::withoutWriteOff() const {
    return QStringLiteral("Есептен шығарусыз");
}

QString DeliveryTextsKk::withWriteOff() const {
    return QStringLiteral("Есептен шығарумен");
}

// Names the settings sections where the owner adds reasons, so it has to follow any renaming of
// those sections.
QString DeliveryTextsKk::noCancelReasons() const {
    return QStringLiteral(
        "Желіде сәйкес себептер жоқ. Оларды иесі «Баптаулар», «Касса және чек» бөлімінде қосады");
}

QString DeliveryTextsKk::recentAnswers() const {
    return QStringLiteral("Соңғы жауаптар");
}

QString DeliveryTextsKk::noRequestsText() const {
    return QStringLiteral("Кассаның жаңа сұрауы осында өзі пайда болады");
}

QString DeliveryTextsKk::pauseCleared() const {
    return QStringLiteral("Үзіліс алынды");
}

QString DeliveryTextsKk::clearPause() const {
    return QStringLiteral("Үзілісті алу");
}

QString DeliveryTextsKk::pinPaused() const {
    return QStringLiteral("Қате PIN-нен кейін күтуде");
}

QString DeliveryTextsKk::withoutApprovalPinText() const {
    return QStringLiteral("Онсыз касса растауды тек осында сұрау арқылы алады. PIN кассада мәзірде беріледі");
}

QString DeliveryTextsKk::withoutApprovalPin() const {
    return QStringLiteral("Растау PIN-кодынсыз");
}

QString DeliveryTextsKk::noRequests() const {
    return QStringLiteral("Сұраулар жоқ");
}

QString DeliveryTextsKk::approvalsIntro() const {
    // The two literals are joined by the compiler into one string; the space at the end of the
    // first is what separates the sentences.
    return QStringLiteral("Қызметкер желі ережесі тек әкімшімен рұқсат ететін операцияны растауды сұрады. "
                          "Касса немесе қосымша жауапты күтіп, өзі жалғастырады");
}

QString DeliveryTextsKk::awaitingAnswer() const {
    return QStringLiteral("Жауап күтіп тұр");
}

QString DeliveryTextsKk::refused() const {
    return QStringLiteral("Бас тартылды");
}

// Says the till carries on by itself, while approvedShift and approvedShiftOpen describe what
// follows the other approvals. Using the wrong one would send staff to wait for the wrong thing.
QString DeliveryTextsKk::approvedTill() const {
    return QStringLiteral("Расталды: касса өзі жалғастырады");
}

QString DeliveryTextsKk::approvedShift() const {
    return QStringLiteral("Расталды: қызметкер ауысымды аяқтайды");
}

QString DeliveryTextsKk::employeeSees() const {
    return QStringLiteral("Қызметкер бұл жауапты көреді");
}

QString DeliveryTextsKk::whyRefuse() const {
    return QStringLiteral("Неге бас тартасыз");
}

QString DeliveryTextsKk::cancelCooking() const {
    return QStringLiteral("Дайындалып жатқан тапсырыстан бас тарту");
}

QString DeliveryTextsKk::approvedShiftOpen() const {
    return QStringLiteral("Ауысым ашылды: касса өзі ашылады");
}

QString DeliveryTextsKk::phoneDeadOpen() const {
    return QStringLiteral("Телефон өшті: ауысымды ашу");
}

QString DeliveryTextsKk::endShift() const {
    return QStringLiteral("Ауысымды аяқтау");
}

QString DeliveryTextsKk::discountNearPromotion() const {
    return QStringLiteral("Акция қасындағы қолмен жеңілдік");
}

QString DeliveryTextsKk::fireTitle() const {
    return QStringLiteral("Тапсырыс тағамдары бірге шығады");
}

// Explains the timing with an example: potatoes that cook faster than a pizza are started later so
// both finish together. It also says that a cook may start early and that advance orders are
// unaffected, so it must be kept in step with that behaviour.
QString DeliveryTextsKk::fireText() const {
    return QStringLiteral(
        "Станция тапсырыстың өз бөлігін ең ұзақ бөлігімен бірге дайын болатындай бастайды, мысалы, пиццаға "
        "картоп. Уақыт дайындау нормативтерінен алынады. Аспаз бөліктің қай уақытқа дейін басталуды "
        "күтетінін көреді және ертерек бастай алады. Алдын ала тапсырыстар әдеттегідей дайындалады.");
}

// Describes the state with joint timing on; fireOff is its opposite, where cooking starts at once.
QString DeliveryTextsKk::fireOn() const {
    return QStringLiteral("Ең ұзақ тағаммен бірге шығады");
}

QString DeliveryTextsKk::fireOff() const {
    return QStringLiteral("Бірден бастайды");
}

QString DeliveryTextsKk::noStations() const {
    return QStringLiteral("Филиалда асхана станциялары жоқ");
}

// The spaces on both sides belong to the text, because it is meant to stand directly between two
// words. Trimming them would run the words together.
QString DeliveryTextsKk::andSeparator() const {
    return QStringLiteral(" және ");
}

QString DeliveryTextsKk::reasonRequired() const {
    return QStringLiteral("Себеп, міндетті");
}

// Same words as cancelOrderButton but a separate key, so the confirmation can be reworded without
// changing the button.
QString DeliveryTextsKk::confirmCancelOrder() const {
    return QStringLiteral("Тапсырыстан бас тарту");
}
