// The typed records fail the whole answer when a required key is missing or of the wrong
// type, so a screen never shows half a board; and the error says which key it was.
#include "state/models.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QJsonObject json(const char* text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture is not JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// Changes the value at a key path such as "cards[0].expectedAt"; an undefined value removes it.
QJsonValue changed(const QJsonValue& value, QStringView path, const QJsonValue& replacement) {
    const qsizetype dot = path.indexOf(u'.');
    const qsizetype bracket = path.indexOf(u'[');
    if (path.startsWith(u'[')) {
        const qsizetype close = path.indexOf(u']');
        const int index = path.mid(1, close - 1).toInt();
        QStringView rest = path.mid(close + 1);
        if (rest.startsWith(u'.'))
            rest = rest.mid(1);
        QJsonArray array = value.toArray();
        array[index] = rest.isEmpty() ? replacement : changed(array.at(index), rest, replacement);
        return array;
    }
    qsizetype end = path.size();
    if (dot >= 0)
        end = dot;
    if (bracket >= 0 && bracket < end)
        end = bracket;
    const QString key = path.left(end).toString();
    QStringView rest = path.mid(end);
    if (rest.startsWith(u'.'))
        rest = rest.mid(1);
    QJsonObject object = value.toObject();
    if (rest.isEmpty()) {
        if (replacement.isUndefined())
            object.remove(key);
        else
            object.insert(key, replacement);
    } else {
        object.insert(key, changed(object.value(key), rest, replacement));
    }
    return object;
}

QJsonObject without(const QJsonObject& object, const QString& path) {
    return changed(object, path, QJsonValue::Undefined).toObject();
}

QJsonObject with(const QJsonObject& object, const QString& path, const QJsonValue& value) {
    return changed(object, path, value).toObject();
}

// The kit catalogue's Russian payment and source texts, as the channel line needs them.
struct RussianTexts {
    QString orderSource(const QString& code) const {
        static const QHash<QString, QString> labels{
            {u"POS"_s, u"Касса"_s}, {u"WEB"_s, u"Сайт"_s}, {u"APP"_s, u"Приложение"_s}};
        return labels.value(code, u"Другой канал"_s);
    }
    QString paidOnline() const { return u"Онлайн, оплачено"_s; }
    QString awaitingOnline() const { return u"Онлайн, ждёт оплаты"_s; }
    QString otherPayment() const { return u"Другой способ"_s; }
    QString cashTo(bool courier) const { return courier ? u"Наличные курьеру"_s : u"Наличные на кассе"_s; }
    QString cardTo(bool courier) const { return courier ? u"Картой курьеру"_s : u"Картой на кассе"_s; }
    QString kaspiTo(bool courier) const { return courier ? u"Kaspi QR курьеру"_s : u"Kaspi QR на кассе"_s; }
    QString changeFrom(const QString& amount) const { return u"Сдача с "_s + amount; }
};

const char* cardJson = R"({
    "deliveryId": "d1", "orderId": "o1", "orderNumber": 1042, "restaurantName": "Абай",
    "column": "READY", "status": "WAITING_COURIER",
    "expectedAt": "2024-03-07T10:30:00Z", "expectedLateMinutes": 0,
    "address": "ул. Абая, 10", "itemCount": 3, "total": "5400.00",
    "courierPosition": {"lat": 43.25, "lng": 76.95, "at": "2024-03-07T10:10:00Z"},
    "zone": {"name": "Центр", "color": "#15803D"},
    "courier": {"userId": "u7", "name": "Айдос"},
    "distanceKm": 2.35, "routeSeq": 2, "slackMinutes": 4,
    "source": "WEB", "intendedPaymentMethod": "CASH", "cashChangeFrom": "5000.00",
    "transfer": {"fromCourierUserId": "u3", "fromName": "Ерлан", "at": "2024-03-07T10:05:00Z", "reason": "ROUTE"},
    "transferHint": {"toCourierUserId": "u9", "toName": "Дана", "holderDeliverAt": "2024-03-07T10:40:00Z",
                     "newDeliverAt": "2024-03-07T10:32:00Z", "reason": "FASTER"}
})";

const char* courierJson = R"({
    "userId": "u7", "name": "Айдос", "status": "ON_DELIVERY", "activeDeliveries": 2,
    "shift": {"checkInAt": "2024-03-07T08:00:00Z", "restaurantName": "Абай"},
    "vehicle": {"type": "CAR", "plate": "123ABC02"}, "cashOnHand": "12000.00"
})";

QJsonObject boardJson() {
    QJsonObject board = json(R"({
        "batches": [{"id": "b1", "source": "AUTO", "explanation": {"why": "same street"},
                     "courierUserId": "u7", "deliveryIds": ["d1"]}],
        "settings": {"autoAssign": true, "batchMax": 3.9, "peakMode": false, "peakBatchMax": 5,
                     "returningMinutes": 12.7, "roadRoutes": true},
        "couriersToday": [{"userId": "u7", "deliveredThisShift": 5, "earnedThisShift": "7500.00",
                           "returnAt": "2024-03-07T11:00:00Z", "stopsLeft": 1}],
        "speed": {"note": "Пробки"},
        "travel": "ROAD"
    })");
    board.insert(u"cards"_s, QJsonArray{json(cardJson)});
    board.insert(u"couriers"_s, QJsonArray{json(courierJson)});
    return board;
}

const char* metricsRow = R"({"mode": "AUTO", "deliveries": 12, "onTimePercent": "91.7", "kmPerOrder": 3.2})";

QJsonObject metricsJson() {
    QJsonObject metrics;
    for (const QString& key : {u"byMode"_s, u"byCourier"_s, u"byShift"_s})
        metrics.insert(key, QJsonArray{json(metricsRow)});
    metrics.insert(u"total"_s, json(R"({"deliveries": 12})"));
    return metrics;
}

const char* metricsDeliveryJson = R"({"deliveryId": "d1", "orderNumber": 7, "courierName": "Айдос",
    "deliveredAt": "2024-03-07T10:31:00Z", "mode": "AUTO", "onTime": true, "lateMinutes": "0",
    "dueAt": "2024-03-07T10:35:00Z", "courierWaitMinutes": "2.5"})";

const char* returnedJson = R"({"id": "o9", "number": 77, "total": "3200.00", "status": "RETURNED",
    "items": [{}, {}], "deliveryAddress": {"text": "ул. Абая, 10", "address": "другой"},
    "returnedAt": "2024-03-07T12:00:00Z", "returnReason": "NO_ANSWER", "redeliveryFee": "500.00"})";

const char* settlementJson = R"({"id": "s1", "courierName": "Айдос", "method": "CASH", "amount": "15000.00",
    "createdAt": "2024-03-07T18:00:00Z", "restaurantId": "r1", "courierUserId": "u7", "status": "PENDING",
    "confirmedAt": null})";

using Reader = std::function<void(const QJsonObject&)>;

} // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void branch() {
        const Branch b = Branch::fromJson(
            json(R"({"id": "r1", "name": "Абай", "timezone": "Asia/Almaty", "cityId": null})"));
        QCOMPARE(b.id, u"r1"_s);
        QCOMPARE(b.name, u"Абай"_s);
        QCOMPARE(b.timezone, std::optional<QString>(u"Asia/Almaty"_s));
        QCOMPARE(b.cityId, std::nullopt);
    }

    void fullBoard() {
        const Board board = Board::fromJson(boardJson());
        QCOMPARE(board.cards.size(), 1);
        const BoardCard& card = board.cards.at(0);
        QCOMPARE(card.orderNumber, 1042);
        QCOMPARE(card.expectedAt.toUTC(), QDateTime(QDate(2024, 3, 7), QTime(10, 30), QTimeZone::utc()));
        QCOMPARE(card.courierPositionAt->toUTC().time(), QTime(10, 10));
        QCOMPARE(card.zoneName, std::optional<QString>(u"Центр"_s));
        QCOMPARE(card.courierName, std::optional<QString>(u"Айдос"_s));
        QCOMPARE(card.distanceKm, std::optional<QString>(u"2.35"_s));
        QCOMPARE(card.total, u"5400.00"_s);
        QCOMPARE(card.routeSeq, std::optional<qint64>(2));
        QCOMPARE(card.transfer->fromName, u"Ерлан"_s);
        QCOMPARE(card.transferHint->newDeliverAt.toUTC().time(), QTime(10, 32));
        QCOMPARE(card.readyAt, std::nullopt);
        QVERIFY(!card.paid());

        const Courier& courier = board.couriers.at(0);
        QCOMPARE(courier.checkInAt->toUTC().time(), QTime(8, 0));
        QCOMPARE(courier.vehiclePlate, std::optional<QString>(u"123ABC02"_s));
        QCOMPARE(courier.cashOnHand, std::optional<QString>(u"12000.00"_s));

        QCOMPARE(board.autoAssign, std::optional<bool>(true));
        QCOMPARE(board.batchMax, std::optional<qint64>(3));
        QCOMPARE(board.peakBatchMax, std::optional<qint64>(5));
        QVERIFY(board.settings);
        QCOMPARE(board.settings->courierChoice, u"QUEUE"_s);
        QCOMPARE(board.settings->returningMinutes, 12);
        QCOMPARE(board.settings->returningToleranceMinutes, 2);
        QCOMPARE(board.settings->transferGainMinutes, 5);
        QVERIFY(board.settings->roadRoutes);
        QVERIFY(!board.settings->liveSpeed);
        QCOMPARE(board.speedNote, std::optional<QString>(u"Пробки"_s));
        QCOMPARE(board.travel, u"ROAD"_s);

        QCOMPARE(board.batch(u"b1"_s)->explanation.value(u"why"_s).toString(), u"same street"_s);
        QCOMPARE(board.batch(u"b2"_s), std::nullopt);
        QCOMPARE(board.today(u"u7"_s)->deliveredThisShift, 5);
        QCOMPARE(board.today(u"u8"_s), std::nullopt);
    }

    void boardDefaults() {
        const Board board = Board::fromJson(json(R"({"cards": [], "couriers": [], "batches": []})"));
        QCOMPARE(board.settings, std::nullopt);
        QCOMPARE(board.autoAssign, std::nullopt);
        QCOMPARE(board.batchMax, std::nullopt);
        QCOMPARE(board.peakMode, std::nullopt);
        QCOMPARE(board.peakBatchMax, std::nullopt);
        QVERIFY(board.couriersToday.isEmpty());
        QCOMPARE(board.speedNote, std::nullopt);
        QCOMPARE(board.travel, u"STRAIGHT"_s);
    }

    void channelLabel() {
        const RussianTexts texts;
        const QString dot = u" \u00B7 "_s;
        BoardCard card = BoardCard::fromJson(json(cardJson));
        QCOMPARE(card.channelLabel(texts),
                 u"Сайт"_s + dot + u"Наличные курьеру"_s + dot + u"Сдача с 5\u00A0000\u00A0\u20B8"_s);

        card.paymentStatus = u"PAID"_s;
        QVERIFY(card.paid());
        QCOMPARE(card.channelLabel(texts), u"Сайт"_s + dot + u"Наличные курьеру"_s);

        card.paymentStatus.reset();
        card.intendedPaymentMethod = u"ONLINE"_s;
        QCOMPARE(card.channelLabel(texts), u"Сайт"_s + dot + u"Онлайн, ждёт оплаты"_s);
        card.paymentStatus = u"PAID"_s;
        QCOMPARE(card.channelLabel(texts), u"Сайт"_s + dot + u"Онлайн, оплачено"_s);

        card.source.reset();
        for (const auto& [method, label] : {std::pair{u"CARD"_s, u"Картой курьеру"_s},
                                            {u"HALYK"_s, u"Картой курьеру"_s},
                                            {u"KASPI"_s, u"Kaspi QR курьеру"_s},
                                            {u"BARTER"_s, u"Другой способ"_s}}) {
            card.intendedPaymentMethod = method;
            QCOMPARE(card.channelLabel(texts), label);
        }
        card.intendedPaymentMethod.reset();
        QCOMPARE(card.channelLabel(texts), QString());
    }

    void returnedOrders() {
        const ReturnedOrder order = ReturnedOrder::fromJson(json(returnedJson));
        QCOMPARE(order.itemCount, 2);
        QCOMPARE(order.address, std::optional<QString>(u"ул. Абая, 10"_s));
        QCOMPARE(order.returnedAt->toUTC().time(), QTime(12, 0));

        const ReturnedOrder byAddress =
            ReturnedOrder::fromJson(without(json(returnedJson), u"deliveryAddress.text"_s));
        QCOMPARE(byAddress.address, std::optional<QString>(u"другой"_s));
        const ReturnedOrder bare =
            ReturnedOrder::fromJson(without(without(json(returnedJson), u"deliveryAddress"_s), u"items"_s));
        QCOMPARE(bare.address, std::nullopt);
        QCOMPARE(bare.itemCount, 0);
    }

    void metricsAndSettlements() {
        const DispatchMetrics metrics = DispatchMetrics::fromJson(metricsJson());
        QCOMPARE(metrics.byMode.at(0).deliveries, 12);
        QCOMPARE(metrics.byMode.at(0).onTimePercent, std::optional<QString>(u"91.7"_s));
        QCOMPARE(metrics.byCourier.at(0).kmPerOrder, std::optional<QString>(u"3.2"_s));
        QCOMPARE(metrics.byShift.at(0).avgLateMinutes, std::nullopt);

        const MetricsDelivery delivery = MetricsDelivery::fromJson(json(metricsDeliveryJson));
        QCOMPARE(delivery.onTime, std::optional<bool>(true));
        QCOMPARE(delivery.deliveredAt.toUTC().time(), QTime(10, 31));

        const CourierSettlement settlement = CourierSettlement::fromJson(json(settlementJson));
        QCOMPARE(settlement.amount, u"15000.00"_s);
        QCOMPARE(settlement.reference, std::nullopt);
    }

    // Every required key, stored or only validated, fails the whole answer when it is missing.
    void missingRequiredKeyFails_data() {
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("path");
        const Reader board = [](const QJsonObject& o) { Board::fromJson(o); };
        const Reader metrics = [](const QJsonObject& o) { DispatchMetrics::fromJson(o); };
        const Reader delivery = [](const QJsonObject& o) { MetricsDelivery::fromJson(o); };
        const Reader returned = [](const QJsonObject& o) { ReturnedOrder::fromJson(o); };
        const Reader settlement = [](const QJsonObject& o) { CourierSettlement::fromJson(o); };
        const Reader branch = [](const QJsonObject& o) { Branch::fromJson(o); };

        QTest::newRow("branch name") << branch << json(R"({"id": "r1"})") << u"name"_s;
        for (const QString& key :
             {u"deliveryId"_s, u"orderNumber"_s, u"restaurantName"_s, u"column"_s, u"status"_s,
              u"expectedAt"_s, u"expectedLateMinutes"_s, u"address"_s, u"itemCount"_s, u"total"_s,
              u"courierPosition.lng"_s, u"transfer.reason"_s, u"transferHint.holderDeliverAt"_s}) {
            const QString path = u"cards[0]."_s + key;
            QTest::addRow("%s", qPrintable(path)) << board << without(boardJson(), path) << path;
        }
        for (const QString& path :
             {u"cards"_s, u"couriers"_s, u"batches"_s, u"couriers[0].activeDeliveries"_s,
              u"couriers[0].status"_s, u"batches[0].explanation"_s, u"batches[0].deliveryIds"_s,
              u"batches[0].courierUserId"_s, u"couriersToday[0].stopsLeft"_s,
              u"couriersToday[0].deliveredThisShift"_s})
            QTest::addRow("%s", qPrintable(path)) << board << without(boardJson(), path) << path;
        for (const QString& path :
             {u"byMode"_s, u"total"_s, u"total.deliveries"_s, u"byShift[0].deliveries"_s})
            QTest::addRow("metrics %s", qPrintable(path)) << metrics << without(metricsJson(), path) << path;
        for (const QString& path : {u"deliveryId"_s, u"courierName"_s, u"deliveredAt"_s, u"mode"_s})
            QTest::addRow("delivery %s", qPrintable(path))
                << delivery << without(json(metricsDeliveryJson), path) << path;
        for (const QString& path : {u"id"_s, u"number"_s, u"total"_s, u"status"_s})
            QTest::addRow("returned %s", qPrintable(path))
                << returned << without(json(returnedJson), path) << path;
        for (const QString& path :
             {u"amount"_s, u"createdAt"_s, u"restaurantId"_s, u"courierUserId"_s, u"status"_s})
            QTest::addRow("settlement %s", qPrintable(path))
                << settlement << without(json(settlementJson), path) << path;
    }
    void missingRequiredKeyFails() {
        QFETCH(Reader, read);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, path);
        try {
            read(answer);
            QFAIL("the answer was read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
            QVERIFY2(QString::fromUtf8(error.what()).contains(u'"' + path + u'"'), error.what());
        }
    }

    // A present key of the wrong type fails as surely as a missing one.
    void wrongTypeFails_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("path");
        const QJsonObject board = boardJson();
        QTest::newRow("number as text")
            << with(board, u"cards[0].orderNumber"_s, u"1042"_s) << u"cards[0].orderNumber"_s;
        QTest::newRow("integer with a fraction")
            << with(board, u"cards[0].itemCount"_s, 2.5) << u"cards[0].itemCount"_s;
        QTest::newRow("integer beyond 64 bits")
            << with(board, u"cards[0].itemCount"_s, 1e19) << u"cards[0].itemCount"_s;
        QTest::newRow("text as number") << with(board, u"cards[0].address"_s, 10) << u"cards[0].address"_s;
        QTest::newRow("bad date-time")
            << with(board, u"cards[0].readyAt"_s, u"завтра"_s) << u"cards[0].readyAt"_s;
        QTest::newRow("date-time as number")
            << with(board, u"cards[0].expectedAt"_s, 1709807400) << u"cards[0].expectedAt"_s;
        QTest::newRow("optional text as object")
            << with(board, u"cards[0].comment"_s, QJsonObject()) << u"cards[0].comment"_s;
        QTest::newRow("truth as text")
            << with(board, u"settings.autoAssign"_s, u"true"_s) << u"settings.autoAssign"_s;
        QTest::newRow("settings not an object") << with(board, u"settings"_s, QJsonArray()) << u"settings"_s;
        QTest::newRow("list element not an object")
            << with(board, u"couriers[0]"_s, u"u7"_s) << u"couriers[0]"_s;
        QTest::newRow("validated key")
            << with(board, u"cards[0].slackMinutes"_s, u"4"_s) << u"cards[0].slackMinutes"_s;
        QTest::newRow("list as object") << with(board, u"batches"_s, QJsonObject()) << u"batches"_s;
        QTest::newRow("null required")
            << with(board, u"cards[0].total"_s, QJsonValue::Null) << u"cards[0].total"_s;
    }
    void wrongTypeFails() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, path);
        try {
            Board::fromJson(answer);
            QFAIL("the answer was read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
        }
    }
};

TABRO_TEST(RecordsTest)

#include "records_test.moc"
