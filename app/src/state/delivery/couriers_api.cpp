/*
 * Reads the couriers and their waiting cash settlements, sends the dispatcher's changes, and turns
 * a typed cash amount into the text the server gets. The public methods are plain functions: they
 * build the request from the chosen branch and their arguments, then hand the started call to a
 * helper coroutine. The helper decides what becomes of the answer: a checked list, nothing, or
 * just a test of its shape. Sums stay decimal text throughout and are parsed only to see whether
 * they are valid.
 */
#include "state/delivery/couriers_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"
#include "state/orders/orders_api.h"

#include <QJsonObject>
#include <QRegularExpression>


using namespace Qt::StringLiterals;

namespace {

// Reads the elements in order, each under its own position, so a failure in the third one is tied
// to "items[2]" rather than to the answer as a whole.
template <typename Record>
QList<Record> readItems(const QJsonValue& answer, Record (*read)(const QJsonObject&)) {
    const QList<QJsonObject> items = answerItems(answer);
    QList<Record> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(JsonFields::within(u"items[%1]"_s.arg(i), [&] { return read(items.at(i)); }));
    return out;
}

// Takes the call by value, so the coroutine owns it until the answer is in.
QCoro::Task<QList<Courier>> readCouriers(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<Courier> out = readItems(answer, &Courier::fromJson);
    // Read here, not when painted: a malformed sum fails the load instead of a frame.
    for (const Courier& courier : out)
        if (courier.cashOnHand)
            (void)tiyn(*courier.cashOnHand);
    co_return out;
}

// Unlike a courier's cash on hand, a settlement's amount is not optional, so each one is parsed.
// The parsed number is dropped; what matters is that a malformed text throws.
QCoro::Task<QList<CourierSettlement>> readSettlements(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<CourierSettlement> out = readItems(answer, &CourierSettlement::fromJson);
    for (const CourierSettlement& settlement : out)
        (void)tiyn(settlement.amount);
    co_return out;
}

// Ignores what the server answered but still awaits the call, so a failed request reaches the
// caller as an exception.
QCoro::Task<void> dropAnswer(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

// A settlement's confirmation or rejection answers with the settlement: nothing of it is read,
// but an answer of another shape is malformed.
QCoro::Task<void> objectAnswer(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    (void)answerObject(answer);
}

} // namespace

// The branch is looked up during this call, not when the answer arrives, so switching branches
// afterwards does not change which couriers were asked for.
QCoro::Task<QList<Courier>> CouriersApi::couriers() const {
    const ApiQuery query{{u"restaurantId"_s, chosenBranchId(_c)}};
    return readCouriers(_c.api().get(u"/couriers"_s, query));
}

QCoro::Task<QList<CourierSettlement>> CouriersApi::pendingSettlements() const {
    const ApiQuery query{{u"restaurantId"_s, chosenBranchId(_c)}, {u"status"_s, u"PENDING"_s}};
    return readSettlements(_c.api().get(u"/courier-cash-settlements"_s, query));
}

QCoro::Task<void> CouriersApi::setCourierStatus(QString userId, bool available, std::optional<QString> reason) const {
    QJsonObject body{{u"status"_s, available ? u"AVAILABLE"_s : u"UNAVAILABLE"_s}};
    if (reason)
        body.insert(u"reason"_s, *reason);
    return dropAnswer(_c.api().post(apiPath({u"couriers"_s, userId, u"status"_s}), body));
}

QCoro::Task<void> CouriersApi::setVehicle(QString userId, QString type, std::optional<QString> plate) const {
    QJsonObject body{{u"type"_s, type}};
    if (plate)
        body.insert(u"plate"_s, *plate);
    return dropAnswer(_c.api().put(apiPath({u"couriers"_s, userId, u"vehicle"_s}), body));
}

QCoro::Task<void> CouriersApi::acceptCourierCash(QString courierUserId, QString amount,
                                                 std::optional<QString> reference) const {
    // Looked up once, so the body and the operation name below speak of the same branch.
    const QString branchId = chosenBranchId(_c);
    QJsonObject body{{u"restaurantId"_s, branchId}, {u"courierUserId"_s, courierUserId}, {u"amount"_s, amount}};
    if (reference)
        body.insert(u"reference"_s, *reference);
    // The operation name holds branch and courier but no amount: for branch "b1" and courier "u7"
    // it is "courier-cash:b1:u7". Cash of two couriers, or of one courier at two branches,
    // therefore counts as separate operations.
    return dropAnswer(
        _c.api().postOnce(u"/courier-cash-settlements"_s, body, cashOperation(branchId, courierUserId)));
}

QCoro::Task<void> CouriersApi::confirmSettlement(QString id) const {
    return objectAnswer(_c.api().post(apiPath({u"courier-cash-settlements"_s, id, u"confirm"_s}), QJsonObject()));
}

QCoro::Task<void> CouriersApi::rejectSettlement(QString id, QString reason) const {
    return objectAnswer(_c.api().post(apiPath({u"courier-cash-settlements"_s, id, u"reject"_s}),
                                      QJsonObject{{u"reason"_s, reason}}));
}

// Does not look at the chosen branch, so it can ask about another one without switching to it.
QCoro::Task<QList<CourierSettlement>> CouriersApi::pendingSettlementsOf(QString branchId) const {
    const ApiQuery query{{u"restaurantId"_s, branchId}, {u"status"_s, u"PENDING"_s}};
    return readSettlements(_c.api().get(u"/courier-cash-settlements"_s, query));
}

// " 12,5 " is trimmed to "12,5", matches, becomes "12.5" and is returned like that, without
// padding to two decimals. "0,00" matches the pattern too but is refused as zero.
std::optional<QString> courierCashAmount(const QString& typed) {
    // Whole-text match: "1.005", "1e3", "inf", "0x10" and "1 500" are no amounts.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(u"[0-9]+([.,][0-9]{1,2})?"_s));
    QString text = typed.trimmed();
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    // Must come before tiyn(), which is given the point form. The pattern allowed at most one
    // separator, so at most one character changes.
    text.replace(u',', u'.');
    try {
        if (tiyn(text) <= 0)
            return std::nullopt;
    } catch (const DecimalFormatError&) {
        return std::nullopt; // beyond any sum
    }
    return text;
}

// "1500.00" becomes "1500", while "1500.50" stays whole. Both forms fit the pattern of
// courierCashAmount, so an untouched prefill above zero can be sent.
QString courierCashPrefill(const QString& cashOnHand) {
    if (cashOnHand.endsWith(u".00"))
        return cashOnHand.chopped(3);
    return cashOnHand;
}
