// 20,000 orders of the order list read through the order's member table against the reader
// written by hand that it replaced (kept here as the plain side, line for line): the table
// reader must not be slower. Prints the figures and their ratio.
#include "bench_run.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/orders/order_records.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Generates one fixed set of orders and turns it into Order records twice, once through
// Order::fromJson and once through handOrder with its helpers. BM_OrdersRead first checks that
// both give equal records for every order, and only then lets readAll time them in turn. The
// medians are recorded under two names, which main uses to fetch them for the verdict. The orders
// are built once and shared, so both readers work from the same JSON.
constexpr int kOrders = 20000;

// An order as the list sends it: its head, guest, address on a delivery, two lines and a payment.
QJsonObject listOrder(int i) {
    static const char* const statuses[] = {"NEW",       "COOKING",   "ON_THE_WAY", "DELIVERED",
                                           "COMPLETED", "CANCELLED", "RETURNED"};
    static const char* const sources[] = {"POS", "OPERATOR", "WEB", "APP", "AGGREGATOR", "KIOSK"};
    static const char* const types[] = {"DELIVERY", "PICKUP", "DINE_IN"};
    // Order 1 costs "537.50" and order 2 "574.00". The remainder keeps the whole part between 500
    // and 20499, and the same text is the payment's amount below.
    const QString total = QStringLiteral("%1.%2").arg(500 + (i * 37) % 20000).arg(i % 2 ? "50" : "00");
    QJsonObject o{
        {"id", QStringLiteral("o%1").arg(i)},
        {"number", 100000 + i},
        {"createdAt",
         QDateTime(QDate(2025, 3, 1), QTime(0, 0), QTimeZone::utc()).addSecs(i * 37).toString(Qt::ISODate)},
        {"restaurantId", "r1"},
        {"status", statuses[i % 7]},
        {"source", sources[i % 6]},
        {"orderType", types[i % 3]},
        {"businessDate", "2025-03-01"},
        {"total", total},
        {"discountTotal", "0"},
        {"deliveryFee", i % 3 == 0 ? "500" : "0"},
        {"training", i % 500 == 0}};
    // Guest fields and the address exclude each other: orders divisible by 3 are deliveries with
    // an address and no guest, the rest have a guest and no address. Both readers thus meet
    // present and absent keys. Guests repeat after 997 orders.
    if (i % 3 != 0) {
        o.insert("customerName", QStringLiteral("Гость %1").arg(i % 997));
        // Padded to seven digits, so every phone has the same length: order 43 ends in 0000043.
        o.insert("customerPhone", QStringLiteral("7701%1").arg(i % 10000000, 7, 10, QLatin1Char('0')));
        o.insert("customer", QJsonObject{{"id", QStringLiteral("g%1").arg(i % 997)},
                                         {"name", QStringLiteral("Гость %1").arg(i % 997)}});
    }
    if (i % 3 == 0)
        o.insert("deliveryAddress",
                 QJsonObject{{"street", "Абая"}, {"house", QString::number(i % 200)}, {"apartment", "12"}});
    // The quantity is a number in the first line and a string in the second, so both forms go
    // through the readers. Only the first line has modifiers.
    o.insert("items", QJsonArray{QJsonObject{{"id", QStringLiteral("oi%1a").arg(i)},
                                             {"name", "Плов"},
                                             {"quantity", 2},
                                             {"lineTotal", "3000.00"},
                                             {"modifiers", QJsonArray{QJsonObject{{"name", "Без лука"}}}}},
                                 QJsonObject{{"id", QStringLiteral("oi%1b").arg(i)},
                                             {"name", "Чай"},
                                             {"quantity", "1"},
                                             {"lineTotal", "500"}}});
    o.insert("payments", QJsonArray{QJsonObject{{"id", QStringLiteral("p%1").arg(i)},
                                                {"paymentTypeName", "Наличные"},
                                                {"method", "CASH"},
                                                {"status", "COMPLETED"},
                                                {"amount", total}}});
    return o;
}

// ---- The order's reader as it was written by hand -------------------------------------------

bool given(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

// Keeps "no sum sent" apart from a sum of zero. Fields read with OrderSum::of directly do not make
// that distinction.
std::optional<OrderSum> givenSum(const QJsonValue& value) {
    return given(value) ? std::optional(OrderSum::of(value)) : std::nullopt;
}

OrderItem itemOf(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .sizeLabel = looseString(json, "sizeLabel"_L1),
            .variantCode = looseString(json, "variantCode"_L1),
            .comment = looseString(json, "comment"_L1),
            .modifiers = looseList(json, "modifiers"_L1,
                                   [](const QJsonObject& m) {
                                       return OrderModifier{.name = looseString(m, "name"_L1),
                                                            .priceDelta = looseOptText(m, u"priceDelta"_s)};
                                   }),
            .quantity = jsonDecimalText(json.value("quantity"_L1)),
            .lineTotal = OrderSum::of(json.value("lineTotal"_L1)),
            .paidTotal = givenSum(json.value("paidTotal"_L1)),
            .refunded = OrderSum::of(json.value("refunded"_L1)),
            .refundable = OrderSum::of(json.value("refundable"_L1))};
}

QString shownNameOf(const QJsonObject& json) {
    // The first key that is given decides, even when its value is not a string. With
    // paymentTypeName null, displayName 5 and name "Cash" the result is empty: null is passed
    // over, 5 stops the search, and name is not reached.
    for (const QLatin1StringView key : {"paymentTypeName"_L1, "displayName"_L1, "name"_L1})
        if (const QJsonValue value = json.value(key); given(value))
            return value.isString() ? value.toString() : QString();
    return {};
}

OrderPayment paymentOf(const QJsonObject& json) {
    // corrected, fromCorrection and collected record only that their key has a value, whatever it
    // is. The door part is read from the whole payment object, not from a nested one.
    return {.id = looseString(json, "id"_L1),
            .paymentTypeName = looseString(json, "paymentTypeName"_L1),
            .method = looseString(json, "method"_L1),
            .paymentTypeId = looseOptString(json, "paymentTypeId"_L1).value_or(QString()),
            .shownName = shownNameOf(json),
            .status = looseString(json, "status"_L1),
            .provider = looseString(json, "provider"_L1),
            .kind = looseString(json, "kind"_L1),
            .amount = OrderSum::of(json.value("amount"_L1)),
            .refunded = OrderSum::of(json.value("refunded"_L1)),
            .corrected = given(json.value("correctedBy"_L1)),
            .correctedByNo = orderNumberOf(json.value("correctedByNo"_L1)),
            .fromCorrection = given(json.value("correctionId"_L1)),
            .correctionNo = orderNumberOf(json.value("correctionNo"_L1)),
            .collected = given(json.value("collectedBy"_L1)),
            .collectedByName = looseString(json, "collectedByName"_L1),
            .completedAt = looseOptString(json, "completedAt"_L1),
            .createdAt = looseOptString(json, "createdAt"_L1),
            .door = CollectedPayment::fromJson(json)};
}

OrderCorrectionWay wayOf(const QJsonObject& json) {
    return {.paymentTypeName = looseString(json, "paymentTypeName"_L1),
            .method = looseString(json, "method"_L1),
            .amount = OrderSum::of(json.value("amount"_L1))};
}

OrderCorrection correctionOf(const QJsonObject& json) {
    // A side that is not an array gives an empty list. Each array entry adds one way, and an entry
    // that is not an object is read as an empty object.
    const auto ways = [](const QJsonValue& side) {
        QList<OrderCorrectionWay> out;
        for (const QJsonValue& entry : side.toArray())
            out << wayOf(entry.toObject());
        return out;
    };
    return {.number = orderNumberOf(json.value("number"_L1)),
            .createdAt = looseOptString(json, "createdAt"_L1),
            .createdByName = looseString(json, "createdByName"_L1),
            .reason = looseString(json, "reason"_L1),
            .before = ways(json.value("before"_L1)),
            .after = ways(json.value("after"_L1))};
}

// BM_OrdersRead compares the result with the table's as a whole, so a member added to Order and
// sent by listOrder has to be read here too, or the run stops. Keys listOrder does not send, such
// as refunds, history or tillShift, are compared only in their absent form.
Order handOrder(const QJsonObject& json) {
    Order order;
    order.id = looseString(json, "id"_L1);
    order.number = orderNumberOf(json.value("number"_L1));
    order.status = looseString(json, "status"_L1);
    order.source = looseString(json, "source"_L1);
    order.orderType = looseString(json, "orderType"_L1);
    order.restaurantId = looseString(json, "restaurantId"_L1);
    // Only a JSON true sets it; the string "true" or the number 1 reads as false.
    order.training = json.value("training"_L1).toBool();
    order.createdAt = looseOptString(json, "createdAt"_L1);
    order.completedAt = looseOptString(json, "completedAt"_L1);
    order.promisedAt = looseOptString(json, "promisedAt"_L1);
    order.businessDate = looseString(json, "businessDate"_L1);
    // The number is read only from an object; otherwise the member keeps its default.
    if (const QJsonValue shift = json.value("tillShift"_L1); shift.isObject())
        order.tillShiftNumber = looseText(shift.toObject(), u"number"_s);
    order.cashierName = looseOptString(json, "cashierName"_L1);
    // A missing or null customer becomes an empty object, so its three fields are read the same
    // way with or without a guest. The flat customerName and customerPhone are separate members,
    // and neither source fills in for the other.
    const QJsonObject customer = json.value("customer"_L1).toObject();
    order.customer = {.id = looseOptString(customer, "id"_L1),
                      .name = looseOptString(customer, "name"_L1),
                      .phone = looseOptString(customer, "phone"_L1)};
    order.customerName = looseString(json, "customerName"_L1);
    order.customerPhone = looseString(json, "customerPhone"_L1);
    // The address stays unset unless an object was sent, so an order without one differs from an
    // order whose address has empty fields.
    if (const QJsonValue address = json.value("deliveryAddress"_L1); address.isObject()) {
        const QJsonObject a = address.toObject();
        order.deliveryAddress = OrderAddress{.street = looseString(a, "street"_L1),
                                             .house = looseString(a, "house"_L1),
                                             .apartment = looseString(a, "apartment"_L1),
                                             .intercomStatus = looseOptString(a, "intercomStatus"_L1)};
    }
    order.intendedPaymentMethod = looseOptString(json, "intendedPaymentMethod"_L1);
    order.cashChangeFrom = givenSum(json.value("cashChangeFrom"_L1));
    order.returnReason = looseOptString(json, "returnReason"_L1);
    order.cancelReason = looseOptString(json, "cancelReason"_L1);
    order.total = OrderSum::of(json.value("total"_L1));
    order.discountTotal = OrderSum::of(json.value("discountTotal"_L1));
    order.deliveryFee = OrderSum::of(json.value("deliveryFee"_L1));
    // The same rule as for the address: no object, no manual fee, rather than a fee of zero.
    if (const QJsonValue manual = json.value("deliveryFeeManual"_L1); manual.isObject())
        order.deliveryFeeManual = OrderManualFee{.amount = OrderSum::of(manual.toObject().value("amount"_L1)),
                                                 .reason = looseString(manual.toObject(), "reason"_L1)};
    order.items = looseObjects(json.value("items"_L1), itemOf);
    order.discounts = looseList(json, "discounts"_L1, [](const QJsonObject& d) {
        return OrderDiscount{.orderItemId = looseKey(d.value("orderItemId"_L1)),
                             .amount = looseText(d, u"amount"_s)};
    });
    order.payments = looseObjects(json.value("payments"_L1), paymentOf);
    order.refunds = looseObjects(json.value("refunds"_L1), [](const QJsonObject& r) {
        return OrderRefund{.id = looseString(r, "id"_L1),
                           .amount = OrderSum::of(r.value("amount"_L1)),
                           .channel = looseString(r, "channel"_L1),
                           .reason = looseString(r, "reason"_L1)};
    });
    order.paymentCorrections = looseObjects(json.value("paymentCorrections"_L1), correctionOf);
    // An entry without a from status is taken as the order's creation; one with any value there is
    // a change of status.
    order.history = looseObjects(json.value("history"_L1), [](const QJsonObject& h) {
        return OrderHistoryEntry{.created = !given(h.value("from"_L1)),
                                 .to = looseString(h, "to"_L1),
                                 .reason = looseString(h, "reason"_L1),
                                 .at = looseOptString(h, "at"_L1)};
    });
    return order;
}

// ---- The benchmark -----------------------------------------------------------------------------

const QJsonArray& orders() {
    static const QJsonArray all = [] {
        QJsonArray out;
        for (int i = 0; i < kOrders; ++i)
            out.append(listOrder(i));
        return out;
    }();
    return all;
}

// Returns the seconds one reader takes for all the orders. Unpacking each value with toObject() is
// inside the clock, at the same cost for both sides.
template <typename Read> double readAll(Read read) {
    const auto start = std::chrono::steady_clock::now();
    QList<Order> out;
    // Room for every record is taken at once, so the list does not grow and move its records
    // during the loop.
    out.reserve(kOrders);
    for (const QJsonValue& order : orders())
        out.append(read(order.toObject()));
    // Taken while the list is still alive, which leaves freeing the records out of the figure.
    const double seconds = since(start);
    // Keeps the compiler from dropping the reads because nobody uses their result.
    benchmark::DoNotOptimize(out);
    return seconds;
}

void BM_OrdersRead(benchmark::State& state) {
    // Both readers give the same records, or the figures compare nothing.
    for (const QJsonValue& order : orders())
        if (!(Order::fromJson(order.toObject()) == handOrder(order.toObject())))
            qFatal("the table reader and the hand-written one read an order differently");
    std::vector<double> oursTimes, plainTimes;
    // The readers take turns instead of running in two blocks, so a slow spell of the machine
    // falls on both rather than on one.
    benchInTurn(
        state, [&] { oursTimes.push_back(readAll(Order::fromJson)); },
        [&] { plainTimes.push_back(readAll(handOrder)); });
    // main looks the medians up by these exact names.
    record(state, "table read", median(oursTimes), 1);
    record(state, "hand read", median(plainTimes), 1);
}

} // namespace

// A fixed count replaces the library's own search for one, so each run takes the same number of
// turns.
BENCHMARK(BM_OrdersRead)->Unit(benchmark::kMillisecond)->Iterations(9);

int main(int argc, char** argv) {
    return benchMain(
        argc, argv,
        [] {
            benchVerdict("20,000 orders read by the member table", "table read", "hand read",
                         kBenchRecordReadLimit);
        },
        BenchLook::bare);
}
