/*
 * Builds one fixed order as JSON and registers the server's answers for its three receipt reads.
 * sampleOrder returns a new object on each call, so a test can change its copy and hand that to
 * routeReceipt, which serves it under the id passed in. That id only shapes the paths and is not
 * compared with anything inside the order. Routes have to be registered before the receipt asks
 * for them.
 */
#pragma once
// A delivered order with lines, modifiers, discounts and a change note, and the fake server's
// answers for its receipt: the order, its unit economics and its money movements, each of which
// can fail.

#include "fake_server.h"

#include <optional>

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

// The three lines differ in shape on purpose of coverage: l1 has a numeric quantity, l2 has its
// quantity as the string "3", and l3 has neither quantity nor lineTotal. Code that reads the lines
// meets all of these forms in one order.
inline QJsonObject sampleOrder() {
    // Discounts point at lines through orderItemId, so the line ids and those references must
    // change together. Two entries name l1 and add up to 150.50, one names l2 with 10.00, and l3
    // has none.
    return QJsonObject{
        {"number", "4821"},
        {"status", "DELIVERED"},
        {"orderType", "DELIVERY"},
        {"source", "WEB"},
        {"restaurantId", "r2"},
        {"businessDate", "2025-03-04"},
        {"createdAt", "2025-03-04T08:40:00Z"},
        {"completedAt", "2025-03-04T09:05:00Z"},
        {"promisedAt", "2025-03-04T09:10:00Z"},
        {"deliveryAddress", QJsonObject{{"street", "Абая"}, {"house", "10"}}},
        {"customer", QJsonObject{{"phone", "77011234567"}}},
        {"tillShift", QJsonObject{{"number", 12}}},
        {"cashierName", "Жанар"},
        {"intendedPaymentMethod", "CASH"},
        {"cashChangeFrom", "5000.00"},
        {"items",
         QJsonArray{QJsonObject{{"id", "l1"},
                                {"name", "Капучино"},
                                {"sizeLabel", "Капучино 0,3"},
                                {"quantity", 2},
                                {"modifiers",
                                 QJsonArray{QJsonObject{{"name", "Сироп"}, {"priceDelta", "0.00"}},
                                            QJsonObject{{"name", "Двойной"}, {"priceDelta", "300.00"}},
                                            QJsonObject{{"name", "Без сахара"}, {"priceDelta", "-500.00"}}}},
                                {"variantCode", "CAP03"},
                                {"lineTotal", "1800.00"}},
                    QJsonObject{{"id", "l2"},
                                {"name", "Латте"},
                                {"sizeLabel", "0,4"},
                                {"quantity", "3"},
                                {"lineTotal", "2700.50"}},
                    QJsonObject{{"id", "l3"}, {"name", "Круассан"}, {"comment", "подогреть"}}}},
        {"discounts", QJsonArray{QJsonObject{{"orderItemId", "l1"}, {"amount", "100.00"}},
                                 QJsonObject{{"orderItemId", "l1"}, {"amount", "50.50"}},
                                 QJsonObject{{"orderItemId", "l2"}, {"amount", "10.00"}}}},
        {"discountTotal", "0.00"},
        {"deliveryFee", "0.00"},
        {"total", "4350.00"}};
}

// Which of the receipt's reads fail.
enum ReceiptFails { failsNone = 0, failsOrder = 1, failsEconomics = 2, failsMoney = 4 };

// With a gate, the three reads wait at it until the test releases it.
inline void routeReceipt(FakeServer& server, const QString& id, const QJsonObject& o, int fails = failsNone,
                         const std::optional<FakeHold>& gate = std::nullopt) {
    const QString base = u"/api/v1/orders/"_s + id;
    // Failures pass through here too, so a gated test holds back a failing read just as it does a
    // good one. Without a gate the response goes out unchanged.
    auto answer = [gate](FakeResponse r) { return gate ? std::move(r.held(*gate)) : r; };
    // The flags are bits and may be combined, which is why the parameter is an int: failsOrder |
    // failsMoney is 5, and 5 & failsEconomics is 0, so the economics read still answers.
    server.on("GET", base,
              answer(fails & failsOrder ? FakeResponse::error(404, "NOT_FOUND", u"Нет заказа"_s)
                                        : FakeResponse::json(o)));
    server.on("GET", base + u"/unit-economics"_s,
              answer(fails & failsEconomics
                         ? FakeResponse::error(403, "FORBIDDEN")
                         : FakeResponse::json(QJsonObject{
                               {"netRevenue", "4350.00"}, {"cogsFood", "1200.40"}, {"packaging", "80.00"}})));
    // The second movement has only an id and a type, so the reader also meets an entry without
    // status, time or amount.
    server.on("GET", base + u"/financial-transactions"_s,
              answer(fails & failsMoney
                         ? FakeResponse::error(500, "BROKEN")
                         : FakeResponse::json(QJsonObject{
                               {"items", QJsonArray{QJsonObject{{"id", "t1"},
                                                                {"type", "REVENUE_RECEIPT"},
                                                                {"status", "POSTED"},
                                                                {"occurredAt", "2025-03-04T09:05:00Z"},
                                                                {"amount", "4350.00"}},
                                                    QJsonObject{{"id", "t2"}, {"type", "ODD_KIND"}}}}})));
}
