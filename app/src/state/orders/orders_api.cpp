/*
 * Sends the requests about orders through the controller's API, turns the JSON answers into
 * records, and holds the strict conversion between money text and tiyn that both directions use.
 * Most public methods only pass the controller and their arguments to a static coroutine, which
 * builds the path, awaits the answer and checks its shape. A refund is also entered in
 * RefundsInFlight before it is sent, and is taken out once its outcome is definite. Amounts stay
 * whole tiyn in qint64 and become text through tiynToApi when a request body is built.
 */
#include "state/orders/orders_api.h"

#include "state/orders/refunds_in_flight.h"

#include "api/api_exception.h"
#include "api/no_branch.h"
#include "api/api_paths.h"
#include "api/lost_answer.h"
#include "api/core_api.h"
#include "api/uuid.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/record_answers.h"
#include "state/orders/refunds_in_flight.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
DecimalFormatError notASum(const QString& value) {
    return DecimalFormatError(QStringLiteral("not a sum of money: ") + value);
}
} // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid for the
// life of the program.
const QStringList& activeOrderStatuses() {
    static const QStringList codes{u"DRAFT"_s,   u"NEW"_s,      u"ACCEPTED"_s,         u"SCHEDULED"_s,
                                   u"SENT_TO_PRODUCTION"_s,     u"COOKING"_s,          u"ASSEMBLING"_s,
                                   u"READY_FOR_PICKUP"_s,       u"PICKED_UP"_s,        u"ON_THE_WAY"_s};
    return codes;
}

// The coroutine behind this is static and owns its arguments by value, so the task does not depend
// on this OrdersApi object staying alive. It does hold the controller by reference, and that must
// outlive the task.
QCoro::Task<OrderListPage> OrdersApi::ordersPage(OrdersPageQuery query) const {
    return _ordersPage(_c, std::move(query));
}

QCoro::Task<OrderListPage> OrdersApi::_ordersPage(BusinessController& c, OrdersPageQuery page) {
    if (!c.currentBranch())
        throw NoBranchChosen();
    // The branch id is read before the request goes out, so switching branches while it is under
    // way does not change which orders this page holds.
    ApiQuery query{{u"restaurantId"_s, c.currentBranch()->id},
                   {u"from"_s, ymd(page.from)},
                   {u"to"_s, ymd(page.to)}};
    // Text of blanks alone counts as no search, and the parameter is then left out rather than
    // sent empty.
    if (const QString trimmed = page.q.trimmed(); !trimmed.isEmpty())
        query.append({u"q"_s, trimmed});
    // One parameter carries all the codes: NEW and COOKING go out as "NEW,COOKING".
    if (!page.status.isEmpty())
        query.append({u"status"_s, page.status.join(u',')});
    if (page.source)
        query.append({u"source"_s, *page.source});
    if (page.paymentTypeId)
        query.append({u"paymentTypeId"_s, *page.paymentTypeId});
    if (page.cursor)
        query.append({u"cursor"_s, *page.cursor});
    query.append({u"limit"_s, QString::number(page.limit)});
    if (page.counts)
        query.append({u"counts"_s, u"true"_s});
    auto ordersCall = c.api().get(u"/orders"_s, query);
    const QJsonValue answer = co_await std::move(ordersCall);
    co_return OrderListPage::fromJson(answerObject(answer));
}

QCoro::Task<DoorPayments> OrdersApi::doorPayments(QString courierUserId) const {
    if (!_c.currentBranch())
        throw NoBranchChosen();
    const ApiQuery query{{u"restaurantId"_s, _c.currentBranch()->id}};
    // The lambda captures nothing and takes the running call as a parameter. The parameter is
    // moved into the coroutine's frame, while captures would be destroyed with the temporary
    // lambda at the end of this statement, before the answer arrives.
    return [](QCoro::Task<QJsonValue> call) -> QCoro::Task<DoorPayments> {
        const QJsonValue answer = co_await std::move(call);
        co_return DoorPayments::fromJson(answerObject(answer));
    }(_c.api().get(apiPath({u"couriers"_s, courierUserId, u"door-payments"_s}), query));
}

QCoro::Task<QByteArray> OrdersApi::paymentPhoto(QString slipPhotoId, int size) const {
    // The size is the last segment of the path and is not checked here.
    return _c.api().getBytes(apiPath({u"payment-photos"_s, slipPhotoId, QString::number(size)}), std::nullopt,
                             paymentPhotoLimit);
}

QCoro::Task<Order> OrdersApi::order(QString id) const {
    return answerRecord<Order>(_read(_c, std::move(id), false));
}

QCoro::Task<OrderHistory> OrdersApi::orderHistory(QString id) const {
    return answerRecord<OrderHistory>(_read(_c, std::move(id), true));
}

QCoro::Task<OrderReceiptReads> OrdersApi::receipt(QString id) const {
    return _receipt(_c, std::move(id));
}

namespace {
// A read of one of the order's paths as its record; none on any failure, the others going on.
template <typename Record>
QCoro::Task<std::optional<Record>> quietRecord(BusinessController& c, QStringList segments,
                                               Record (*read)(const QJsonObject&)) {
    // Building the path is inside the try as well, so an id that cannot be put into a path gives
    // none here, just as a failed request or a record that cannot be read does.
    try {
        QString path;
        for (const QString& segment : segments)
            path += u'/' + pathSegment(segment);
        auto readCall = c.api().get(path);
        const QJsonValue answer = co_await std::move(readCall);
        // Without this check toObject() would turn any other answer into an empty object, and the
        // reader would be given that as if it were a record.
        if (!answer.isObject())
            co_return std::nullopt;
        co_return read(answer.toObject());
    } catch (...) {
        co_return std::nullopt;
    }
}
} // namespace

QCoro::Task<OrderReceiptReads> OrdersApi::_receipt(BusinessController& c, QString id) {
    // The three reads run together.
    auto orderCall = quietRecord<Order>(c, {u"orders"_s, id}, &Order::fromJson);
    auto economicsCall = quietRecord<OrderUnitEconomics>(c, {u"orders"_s, id, u"unit-economics"_s},
                                                         &OrderUnitEconomics::fromJson);
    auto moneyCall = quietRecord<QList<MoneyTransaction>>(c, {u"orders"_s, id, u"financial-transactions"_s},
                                                          &orderTransactionsOf);
    OrderReceiptReads reads;
    // quietRecord catches everything it meets, so none of these awaits throws and a failed first
    // read cannot keep the other two from being collected.
    reads.order = co_await std::move(orderCall);
    reads.economics = co_await std::move(economicsCall);
    reads.transactions = co_await std::move(moneyCall);
    co_return reads;
}

QCoro::Task<QJsonObject> OrdersApi::_read(BusinessController& c, QString id, bool history) {
    // Made here, so that an id no path can carry fails the task rather than its caller.
    const QString path = history ? apiPath({u"orders"_s, id, u"history"_s}) : apiPath({u"orders"_s, id});
    auto readCall = c.api().get(path);
    const QJsonValue answer = co_await std::move(readCall);
    co_return answerObject(answer);
}

QCoro::Task<Order> OrdersApi::refundOrder(QString orderId, QString channel, QString operationNumber,
                                          QList<RefundRecord> records, QString reason) const {
    return answerRecord<Order>(_refund(_c, std::move(orderId), std::move(channel), std::move(operationNumber),
                                       std::move(records), std::move(reason)));
}

QCoro::Task<QJsonObject> OrdersApi::_refund(BusinessController& c, QString orderId, QString channel,
                                            QString operationNumber, QList<RefundRecord> records, QString reason) {
    // Refused before anything is kept or sent, so an empty refund leaves no entry in flight.
    if (records.isEmpty())
        throw std::invalid_argument("a refund needs at least one part");
    const QString path = apiPath({u"orders"_s, orderId, u"refunds"_s, u"batch"_s});
    QJsonArray parts;
    // Amounts go out as text, 150000 tiyn as "1500.00". The item id is left out for money-only
    // parts, and each part carries its own client refund id, so records sent again produce the
    // same parts.
    for (const RefundRecord& record : records) {
        QJsonObject part{{u"paymentId"_s, record.part.paymentId()}, {u"amount"_s, tiynToApi(record.part.amount())}};
        if (record.part.orderItemId())
            part.insert(u"orderItemId"_s, *record.part.orderItemId());
        part.insert(u"clientRefundId"_s, record.clientRefundId);
        parts.append(part);
    }
    QJsonObject body{{u"parts"_s, parts}, {u"channel"_s, channel}, {u"reason"_s, reason.trimmed()}};
    // A blank operation number is left out of the body. The pending entry below keeps the number
    // and the reason as they were given, untrimmed.
    if (const QString reference = operationNumber.trimmed(); !reference.isEmpty())
        body.insert(u"externalRef"_s, reference);
    // The order's operation, not the first part's: a refund without a definite answer stays in
    // flight, and only it goes again, under the stored key.
    RefundsInFlight::keep(c, orderId,
                          PendingRefund{.channel = channel, .operationNumber = operationNumber, .records = records,
                                        .reason = reason});
    // The operation name depends on the order alone, so two refunds of one order share it whatever
    // their records are. The entry kept above lets the caller find the exact records to send
    // again.
    auto refundCall = c.api().postOnce(path, body, u"refund:"_s + orderId);
    QJsonValue answer;
    try {
        answer = co_await std::move(refundCall);
    } catch (const ApiException& refusal) {
        // Other API failures leave it open whether the refund was carried out, so the entry stays
        // for another try. Exceptions of types not caught here leave it in place too.
        if (definiteRefusal(refusal))
            RefundsInFlight::drop(c, orderId);
        throw;
    } catch (const OperationRecorded&) {
        // This outcome also ends the flight, and the exception still goes on to the caller.
        RefundsInFlight::drop(c, orderId);
        throw;
    }
    // Dropped before the answer's shape is checked: the server has answered, so an answer that
    // cannot be read must not leave the refund looking unfinished.
    RefundsInFlight::drop(c, orderId);
    if (!answer.isObject() || !answer.toObject().value(u"items").isArray())
        throw FormatException(u"unexpected answer to a refund"_s);
    co_return answer.toObject();
}

QCoro::Task<PaymentCorrectionDone> OrdersApi::correctPayment(QString orderId, QList<PaymentCorrectionLine> lines,
                                                             QString operationName, QStringList paymentIds,
                                                             QString reason) const {
    return answerRecord<PaymentCorrectionDone>(_correct(_c, std::move(orderId), std::move(lines),
                                                        std::move(operationName), std::move(paymentIds),
                                                        std::move(reason)));
}

// Unlike a refund, a correction is not entered in RefundsInFlight. The caller chooses the
// operation name, and must pass the same one to repeat the same correction.
QCoro::Task<QJsonObject> OrdersApi::_correct(BusinessController& c, QString orderId,
                                             QList<PaymentCorrectionLine> lines, QString operationName,
                                             QStringList paymentIds, QString reason) {
    const QString path = apiPath({u"orders"_s, orderId, u"payment-corrections"_s});
    QJsonArray newLines;
    for (const PaymentCorrectionLine& line : lines)
        newLines.append(QJsonObject{{u"paymentTypeId"_s, line.paymentTypeId}, {u"amount"_s, tiynToApi(line.amount)}});
    const QJsonObject body{{u"paymentIds"_s, QJsonArray::fromStringList(paymentIds)},
                           {u"lines"_s, newLines},
                           {u"reason"_s, reason.trimmed()}};
    auto correctionCall = c.api().postOnce(path, body, operationName);
    const QJsonValue answer = co_await std::move(correctionCall);
    // For an answer that is not an object, toObject() is empty and the number is undefined. The
    // number may be of any JSON type but null.
    const QJsonValue number = answer.toObject().value(u"number");
    if (!answer.isObject() || number.isUndefined() || number.isNull())
        throw FormatException(u"unexpected answer to a correction"_s);
    co_return answer.toObject();
}

QString OrdersApi::newRefundId() {
    return uuidV7();
}

// Works on digits and never on floating point, so nothing is rounded: "12.5" has whole part 12 and
// fraction 50, which gives 1250. Only a null string means 0; an empty one that is not null does
// not match the form and throws.
qint64 tiyn(const QString& value) {
    if (value.isNull())
        return 0;
    // [0-9], not \d: digits of other scripts are no money text.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("(-?)([0-9]+)(?:\\.([0-9]{1,2}))?")));
    const QRegularExpressionMatch m = form.match(value.trimmed());
    if (!m.hasMatch())
        throw notASum(value);
    const bool negative = !m.captured(1).isEmpty();
    QString fractionText = m.captured(3);
    // Padded on the right, because a single digit means tenths: "5" becomes 50, while "05" stays
    // 5.
    const quint64 fraction = fractionText.isEmpty() ? 0 : fractionText.leftJustified(2, u'0').toULongLong();
    // The whole part is checked before it is multiplied, so a sum beyond 64 bits is no sum
    // rather than a wrapped number; the most negative value is one tiyn further than the most
    // positive.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    bool ok = false;
    const quint64 whole = m.captured(2).toULongLong(&ok);
    // The largest sum is "92233720368547758.07": with fraction 7 the bound is 92233720368547758,
    // which the whole part just meets. With ".08" the bound falls by one and the text is refused,
    // unless a minus sign raises the limit by one. A whole part too long for quint64 is caught by
    // ok.
    if (!ok || whole > (limit - fraction) / 100)
        throw notASum(value);
    const quint64 magnitude = whole * 100 + fraction;
    if (!negative)
        return qint64(magnitude);
    // The most negative value has no positive counterpart in qint64, so it cannot be reached by
    // negating and is returned directly.
    return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
}

qint64 tiyn(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        return 0;
    // A JSON number is refused even when it looks like a proper sum; only text is read as money.
    if (!value.isString()) {
        // QJsonDocument holds only an array or an object at its top, so the value is wrapped in an
        // array to print it, and the two brackets are cut off again for the message.
        const QJsonDocument doc(QJsonArray{value});
        const QByteArray text = doc.toJson(QJsonDocument::Compact);
        throw notASum(QString::fromUtf8(text.mid(1, text.size() - 2)));
    }
    return tiyn(value.toString());
}

// "1 500,5 ₸" becomes "1500.5" and gives 150050. A comma is always the decimal mark, so "1,500"
// has three decimals and gives none rather than 1500 tenge.
std::optional<qint64> tiynInput(const QString& typed) {
    QString text;
    text.reserve(typed.size());
    for (const QChar ch : typed) {
        if (ch.isSpace() || ch == u'₸')
            continue;
        text.append(ch == u',' ? u'.' : ch);
    }
    // Checked before tiyn is called, because tiyn reads a null string as 0 and a field left blank
    // is not an amount of zero.
    if (text.isEmpty())
        return std::nullopt;
    try {
        const qint64 amount = tiyn(text);
        // Zero passes as a valid amount here; planRefund is what turns it down for a partial
        // refund.
        if (amount < 0)
            return std::nullopt;
        return amount;
    } catch (const DecimalFormatError&) {
        return std::nullopt;
    }
}

QString tiynToApi(qint64 tiyn) {
    // The magnitude is taken unsigned: negating the most negative qint64 would overflow.
    const quint64 magnitude = tiyn < 0 ? quint64(0) - quint64(tiyn) : quint64(tiyn);
    // The sign is written apart from the digits, since a sum under one tenge has a whole part of 0
    // that cannot carry it. The remainder is padded to two digits: 150005 gives "1500.05", not
    // "1500.5".
    return (tiyn < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + u'.' +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

qint64 tiyn(const OrderSum& sum) {
    if (!sum.tiyn)
        throw notASum(sum.text);
    return *sum.tiyn;
}

QList<OrderPayment> correctablePayments(const Order& order) {
    static const QStringList providers{QStringLiteral("cash"), QStringLiteral("manual-kaspi"),
                                       QStringLiteral("manual-halyk"), QStringLiteral("manual-card")};
    QList<OrderPayment> kept;
    for (const OrderPayment& payment : order.payments) {
        // All of these must hold at once; a provider outside the list rules the payment out even
        // when its kind is cash or card.
        if (payment.status != u"SUCCEEDED" || payment.corrected || !providers.contains(payment.provider) ||
            (payment.kind != u"CASH" && payment.kind != u"CARD"))
            continue;
        // Any refund at all, even one tiyn, rules the payment out. The sum is read only for
        // payments that passed the checks above, so malformed text in another payment does not
        // throw.
        if (tiyn(payment.refunded) == 0)
            kept.append(payment);
    }
    return kept;
}

QCoro::Task<QList<Preorder>> OrdersApi::preorders() const {
    return answerRecords<Preorder>(_preorders(_c));
}

QCoro::Task<QList<QJsonObject>> OrdersApi::_preorders(BusinessController& c) {
    // Thrown inside the coroutine, so it reaches whoever awaits the task, not the code that merely
    // calls preorders().
    if (!c.currentBranch())
        throw NoBranchChosen();
    auto preordersCall = c.api().get(u"/preorders"_s, ApiQuery{{u"restaurantId"_s, c.currentBranch()->id}});
    const QJsonValue answer = co_await std::move(preordersCall);
    co_return answerItems(answer);
}
