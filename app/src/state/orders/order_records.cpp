#include "state/orders/order_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/orders/orders_api.h"

#include <QJsonArray>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Given: present and not null, whatever its type.
bool given(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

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
    for (const QLatin1StringView key : {"paymentTypeName"_L1, "displayName"_L1, "name"_L1})
        if (const QJsonValue value = json.value(key); given(value))
            return value.isString() ? value.toString() : QString();
    return {};
}

} // namespace

OrderPayment OrderPayment::fromJson(const QJsonObject& json) {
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

namespace {

OrderCorrectionWay wayOf(const QJsonObject& json) {
    return {.paymentTypeName = looseString(json, "paymentTypeName"_L1),
            .method = looseString(json, "method"_L1),
            .amount = OrderSum::of(json.value("amount"_L1))};
}

OrderCorrection correctionOf(const QJsonObject& json) {
    // A side's ways were read whatever they were: an entry that is no object is a way with nothing.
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

} // namespace

OrderSum OrderSum::of(const QJsonValue& value) {
    OrderSum sum{.text = jsonDecimalText(value), .tiyn = std::nullopt};
    try {
        sum.tiyn = ::tiyn(value);
    } catch (const DecimalFormatError&) {
    }
    return sum;
}

QString orderNumberOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (const std::optional<qint64> whole = jsonInteger(value))
        return QString::number(*whole);
    return {};
}

Order Order::fromJson(const QJsonObject& json) {
    Order order;
    order.id = looseString(json, "id"_L1);
    order.number = orderNumberOf(json.value("number"_L1));
    order.status = looseString(json, "status"_L1);
    order.source = looseString(json, "source"_L1);
    order.orderType = looseString(json, "orderType"_L1);
    order.restaurantId = looseString(json, "restaurantId"_L1);
    order.training = json.value("training"_L1).toBool();
    order.createdAt = looseOptString(json, "createdAt"_L1);
    order.completedAt = looseOptString(json, "completedAt"_L1);
    order.promisedAt = looseOptString(json, "promisedAt"_L1);
    order.businessDate = looseString(json, "businessDate"_L1);
    if (const QJsonValue shift = json.value("tillShift"_L1); shift.isObject())
        order.tillShiftNumber = looseText(shift.toObject(), u"number"_s);
    order.cashierName = looseOptString(json, "cashierName"_L1);
    const QJsonObject customer = json.value("customer"_L1).toObject();
    order.customer = {.id = looseOptString(customer, "id"_L1),
                      .name = looseOptString(customer, "name"_L1),
                      .phone = looseOptString(customer, "phone"_L1)};
    order.customerName = looseString(json, "customerName"_L1);
    order.customerPhone = looseString(json, "customerPhone"_L1);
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
    if (const QJsonValue manual = json.value("deliveryFeeManual"_L1); manual.isObject())
        order.deliveryFeeManual = OrderManualFee{.amount = OrderSum::of(manual.toObject().value("amount"_L1)),
                                                 .reason = looseString(manual.toObject(), "reason"_L1)};
    order.items = looseObjects(json.value("items"_L1), itemOf);
    order.discounts = looseList(json, "discounts"_L1, [](const QJsonObject& d) {
        return OrderDiscount{.orderItemId = looseKey(d.value("orderItemId"_L1)),
                             .amount = looseText(d, u"amount"_s)};
    });
    order.payments = looseObjects(json.value("payments"_L1), OrderPayment::fromJson);
    order.refunds = looseObjects(json.value("refunds"_L1), [](const QJsonObject& r) {
        return OrderRefund{.id = looseString(r, "id"_L1),
                           .amount = OrderSum::of(r.value("amount"_L1)),
                           .channel = looseString(r, "channel"_L1),
                           .reason = looseString(r, "reason"_L1)};
    });
    order.paymentCorrections = looseObjects(json.value("paymentCorrections"_L1), correctionOf);
    order.history = looseObjects(json.value("history"_L1), [](const QJsonObject& h) {
        return OrderHistoryEntry{.created = !given(h.value("from"_L1)),
                                 .to = looseString(h, "to"_L1),
                                 .reason = looseString(h, "reason"_L1),
                                 .at = looseOptString(h, "at"_L1)};
    });
    return order;
}

PaymentCorrectionDone PaymentCorrectionDone::fromJson(const QJsonObject& json) {
    return {.number = orderNumberOf(json.value("number"_L1))};
}

OrderListPage OrderListPage::fromJson(const QJsonObject& json) {
    OrderListPage page;
    page.items = looseObjects(json.value("items"_L1), Order::fromJson);
    if (const std::optional<QString> next = looseOptString(json, "nextCursor"_L1); next && !next->isEmpty())
        page.nextCursor = next;
    for (const QJsonValue& entry : json.value("statusCounts"_L1).toArray()) {
        const QJsonObject pair = entry.toObject();
        const std::optional<QString> status = looseOptString(pair, "status"_L1);
        const std::optional<qint64> count = jsonInteger(pair.value("count"_L1));
        if (status && count && *count >= 0)
            page.statusCounts.insert(*status, *count);
    }
    return page;
}

Preorder Preorder::fromJson(const QJsonObject& json) {
    const auto smallWhole = [](const QJsonValue& value) {
        const std::optional<qint64> whole = jsonInteger(value);
        return whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max()
                   ? int(*whole)
                   : 0;
    };
    Preorder preorder;
    preorder.orderId = looseString(json, "orderId"_L1);
    preorder.number = smallWhole(json.value("number"_L1));
    preorder.day = looseString(json, "day"_L1);
    preorder.promisedAt = looseOptString(json, "promisedAt"_L1);
    preorder.orderType = looseString(json, "orderType"_L1);
    preorder.source = looseString(json, "source"_L1);
    preorder.customerName = looseString(json, "customerName"_L1);
    preorder.customerPhone = looseString(json, "customerPhone"_L1);
    preorder.total = looseOptString(json, "total"_L1);
    preorder.items = looseList(json, "items"_L1, [](const QJsonObject& item) {
        return PreorderItem{.qty = looseText(item, u"qty"_s),
                            .name = looseString(item, "name"_L1),
                            .modifiers = looseTexts(item.value("modifiers"_L1))};
    });
    preorder.startsSoon = json.value("startsSoon"_L1).toBool();
    preorder.training = json.value("training"_L1).toBool();
    preorder.startsInMinutes = smallWhole(json.value("startsInMinutes"_L1));
    return preorder;
}
