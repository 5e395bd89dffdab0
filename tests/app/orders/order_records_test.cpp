// The order records read from the server's objects: what a full order, a list page and a preorder give, and
// how missing members, members of another type, numbers out of range and unknown codes read (as
// the list and the card always showed them: none, or the text as it came).
#include "state/orders/order_history_records.h"
#include "state/orders/order_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// The base object for the order tests, built anew on each call. Some members disagree on purpose:
// customer.name and customerName differ, so a test can tell which one was read. Numbers come in
// both forms too, correctedByNo as a JSON number and correctionNo as text. The expectations in
// aFullOrderReadsEveryMember() repeat these literals, so a change here has to be made there as
// well.
Obj fullOrder() {
    return Obj{
        {"id", "o1"},
        {"number", 1041},
        {"status", "DELIVERED"},
        {"source", "WEB"},
        {"orderType", "DELIVERY"},
        {"restaurantId", "r1"},
        {"training", true},
        {"createdAt", "2026-03-01T07:00:00Z"},
        {"promisedAt", "2026-03-01T08:00:00Z"},
        {"customer", Obj{{"id", "g1"}, {"name", "Аружан"}, {"phone", "+77010000001"}}},
        {"customerName", "Старое имя"},
        {"customerPhone", "+77019999999"},
        {"deliveryAddress",
         Obj{{"street", "Абая"}, {"house", "10"}, {"apartment", "5"}, {"intercomStatus", "OK"}}},
        {"intendedPaymentMethod", "CASH"},
        {"cashChangeFrom", "5000"},
        {"returnReason", "NO_ANSWER"},
        {"cancelReason", "Гость передумал"},
        {"total", "3500.50"},
        {"discountTotal", "100"},
        {"deliveryFee", "500.00"},
        {"deliveryFeeManual", Obj{{"amount", "700"}, {"reason", "Далеко"}}},
        {"items", Arr{Obj{{"id", "i1"},
                          {"name", "Плов"},
                          {"quantity", 1.5},
                          {"lineTotal", "3000"},
                          {"paidTotal", "2900.00"},
                          {"refunded", "10.5"},
                          {"refundable", "2889.50"}}}},
        {"payments", Arr{Obj{{"id", "p1"},
                             {"paymentTypeName", "Наличные"},
                             {"method", "CASH"},
                             {"amount", "3500.50"},
                             {"refunded", "0"},
                             {"correctedBy", "c9"},
                             {"correctedByNo", 12},
                             {"correctionId", "c8"},
                             {"correctionNo", "11"},
                             {"collectedBy", "u5"},
                             {"collectedByName", "Ерлан"},
                             {"completedAt", "2026-03-01T08:10:00Z"},
                             {"createdAt", "2026-03-01T08:05:00Z"}}}},
        {"refunds", Arr{Obj{{"id", "rf1"}, {"amount", "10.50"}, {"channel", "CASH"}, {"reason", "Остыл"}}}},
        {"paymentCorrections",
         Arr{Obj{
             {"number", 12},
             {"createdAt", "2026-03-02T07:00:00Z"},
             {"createdByName", "Мира"},
             {"reason", "Ошибка"},
             {"before", Arr{Obj{{"paymentTypeName", "Наличные"}, {"method", "CASH"}, {"amount", "3500.50"}}}},
             {"after", Arr{Obj{{"method", "CARD"}, {"amount", "3500.50"}}}}}}},
        {"history",
         Arr{Obj{{"to", "NEW"}, {"at", "2026-03-01T07:00:00Z"}}, Obj{{"from", "NEW"},
                                                                     {"to", "RETURNED"},
                                                                     {"reason", "NO_ANSWER"},
                                                                     {"at", "2026-03-01T09:00:00Z"}}}}};
}

// Changes the JSON before it is read, so a row states only its difference and the other members of
// fullOrder() stay in place. A fallback can therefore still find its source, as the guest's name
// does when customer is not an object.
Order withChanged(const std::function<void(Obj&)>& change) {
    Obj json = fullOrder();
    change(json);
    return Order::fromJson(json);
}

using Check = std::function<void(const Order&)>;
using Counts = QHash<QString, qint64>;
} // namespace

// These types travel through QTest::addColumn and QFETCH as meta types. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace, even though Check is declared inside
// it.
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(std::optional<QString>)

class OrderRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFullOrderReadsEveryMember() {
        const Order o = Order::fromJson(fullOrder());
        QCOMPARE(o.id, u"o1"_s);
        // Sent as the JSON number 1041 but held as text, which leaves room in the same field for
        // older numbers such as A-17.
        QCOMPARE(o.number, u"1041"_s);
        QCOMPARE(o.status, u"DELIVERED"_s);
        QCOMPARE(o.source, u"WEB"_s);
        QCOMPARE(o.orderType, u"DELIVERY"_s);
        QCOMPARE(o.restaurantId, u"r1"_s);
        QVERIFY(o.training);
        // Times in an order stay the text the server sent; OrderHistory below turns its own into
        // QDateTime.
        QCOMPARE(o.createdAt, std::optional(u"2026-03-01T07:00:00Z"_s));
        QCOMPARE(o.promisedAt, std::optional(u"2026-03-01T08:00:00Z"_s));
        QCOMPARE(o.customer.id, std::optional(u"g1"_s));
        // The nested customer wins over customerName and customerPhone at the top, which hold
        // other values in the sample.
        QCOMPARE(o.guestName(), u"Аружан"_s);
        QCOMPARE(o.guestPhone(), u"+77010000001"_s);
        // The top name is kept beside the nested one, since guestName() needs it as a fallback.
        QCOMPARE(o.customerName, u"Старое имя"_s);
        QVERIFY(o.deliveryAddress);
        QCOMPARE(o.deliveryAddress->apartment, u"5"_s);
        QCOMPARE(o.deliveryAddress->intercomStatus, std::optional(u"OK"_s));
        QCOMPARE(o.intendedPaymentMethod, std::optional(u"CASH"_s));
        QVERIFY(o.cashChangeFrom);
        // A sum is read from text in tenge and counted in tiyn: 5000 * 100 = 500000.
        QCOMPARE(o.cashChangeFrom->tiyn, std::optional<qint64>(500000));
        QCOMPARE(o.returnReason, std::optional(u"NO_ANSWER"_s));
        QCOMPARE(o.cancelReason, std::optional(u"Гость передумал"_s));
        // A sum keeps two forms: the text as it came, for showing, and the tiyn, for counting. The
        // second can be none while the first is filled.
        QCOMPARE(o.total.text, u"3500.50"_s);
        QCOMPARE(o.total.tiyn, std::optional<qint64>(350050));
        QCOMPARE(o.discountTotal.tiyn, std::optional<qint64>(10000));
        QVERIFY(o.deliveryFeeManual);
        QCOMPARE(o.deliveryFeeManual->reason, u"Далеко"_s);
        QCOMPARE(o.deliveryFeeManual->amount.tiyn, std::optional<qint64>(70000));

        QCOMPARE(o.items.size(), 1);
        const OrderItem& item = o.items.first();
        // The JSON number 1.5 becomes the text 1.5. Fractions are fine in a quantity, though they
        // void an order number.
        QCOMPARE(item.quantity, u"1.5"_s);
        QCOMPARE(item.lineTotal.tiyn, std::optional<qint64>(300000));
        // paidTotal is optional, unlike the other sums of an item, so a missing one can be told
        // from a paid total of zero.
        QVERIFY(item.paidTotal);
        QCOMPARE(item.paidTotal->text, u"2900.00"_s);
        QCOMPARE(item.refunded.tiyn, std::optional<qint64>(1050));
        // The sample adds up, 290000 - 1050 = 288950, but the value is read from the refundable
        // member and not worked out: when that member can't be counted, a later row expects none
        // although paidTotal and refunded are still there.
        QCOMPARE(item.refundable.tiyn, std::optional<qint64>(288950));

        QCOMPARE(o.payments.size(), 1);
        const OrderPayment& p = o.payments.first();
        QCOMPARE(p.paymentTypeName, u"Наличные"_s);
        // The sample payment carries both pairs, correctedBy with correctedByNo and correctionId
        // with correctionNo, so both flags are up at once: neither rules out the other.
        QVERIFY(p.corrected);
        QCOMPARE(p.correctedByNo, u"12"_s);
        QVERIFY(p.fromCorrection);
        QCOMPARE(p.correctionNo, u"11"_s);
        // The sample names a collector. The payment p2 in a later row has nothing but an id, and
        // there atDoor() is false.
        QVERIFY(p.atDoor());
        QCOMPARE(p.completedAt, std::optional(u"2026-03-01T08:10:00Z"_s));
        // The door payment line's record is read from the same payment.
        QVERIFY(p.door == (CollectedPayment{.id = u"p1"_s, .method = u"CASH"_s, .collectedByName = u"Ерлан"_s}));

        QCOMPARE(o.refunds.size(), 1);
        QCOMPARE(o.refunds.first().channel, u"CASH"_s);
        QCOMPARE(o.paymentCorrections.size(), 1);
        const OrderCorrection& c = o.paymentCorrections.first();
        QCOMPARE(c.number, u"12"_s);
        QCOMPARE(c.before.first().paymentTypeName, u"Наличные"_s);
        // The entry after the correction has no paymentTypeName, so its method is what identifies
        // it here.
        QCOMPARE(c.after.first().method, u"CARD"_s);
        QCOMPARE(o.history.size(), 2);
        // The first entry has no from member and so counts as the creation; the second moves on
        // from NEW and does not. A null from is treated like a missing one, as a later row shows.
        QVERIFY(o.history.at(0).created);
        QVERIFY(!o.history.at(1).created);
        QCOMPARE(o.history.at(1).to, u"RETURNED"_s);
    }

    // The members the payment correction reads: the type's id, the codes, and the name the payment
    // goes by, the first of three members that is present at all.
    void paymentMembers_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("name");
        // All three names are present and differ, so the result shows the precedence:
        // paymentTypeName, then displayName, then name.
        QTest::newRow("full") << Obj{{"paymentTypeId", "pt-1"},
                                     {"status", "SUCCEEDED"},
                                     {"provider", "manual-kaspi"},
                                     {"kind", "CARD"},
                                     {"paymentTypeName", "Kaspi"},
                                     {"displayName", "Каспи"},
                                     {"name", "К"}}
                              << u"pt-1"_s << QStringList{u"SUCCEEDED"_s, u"manual-kaspi"_s, u"CARD"_s}
                              << u"Kaspi"_s;
        // QStringList(3) is a list of three empty strings, one each for status, provider and kind.
        QTest::newRow("missing") << Obj{} << QString() << QStringList(3) << QString();
        QTest::newRow("unknown codes") << Obj{{"status", "HELD"}, {"provider", "qr-x"}, {"kind", "BONUS"}}
                                       << QString() << QStringList{u"HELD"_s, u"qr-x"_s, u"BONUS"_s}
                                       << QString();
        // The id is not converted: 7 reads as no id, whereas an order's number may arrive as a
        // JSON number.
        QTest::newRow("type id as a number") << Obj{{"paymentTypeId", 7}} << QString() << QStringList(3)
                                             << QString();
        // Null counts as not present, so the search goes on to name. Compare the next row, where a
        // 5 in displayName ends the search with no name at all.
        QTest::newRow("null names are passed over")
            << Obj{{"paymentTypeName", QJsonValue::Null}, {"name", "Наличные"}} << QString()
            << QStringList(3) << u"Наличные"_s;
        // A name present but of another type is no name: the method's label stands in for it.
        QTest::newRow("name of another type")
            << Obj{{"displayName", 5}, {"name", "Наличные"}} << QString() << QStringList(3) << QString();
    }
    void paymentMembers() {
        QFETCH(Obj, json);
        QFETCH(QString, typeId);
        QFETCH(QStringList, codes);
        QFETCH(QString, name);
        const OrderPayment p = OrderPayment::fromJson(json);
        QCOMPARE(p.paymentTypeId, typeId);
        // The extra parentheses keep the commas inside the braces from being taken as macro
        // argument separators.
        QCOMPARE((QStringList{p.status, p.provider, p.kind}), codes);
        QCOMPARE(p.shownName, name);
    }

    // A row pairs an order, already read while the table is built, with the check to run on it.
    // The slot itself only calls the check, so a new case needs nothing but a new row.
    void membersMissingOrOfAnotherType_data() {
        QTest::addColumn<Order>("order");
        QTest::addColumn<Check>("check");
        QTest::newRow("an empty object") << Order::fromJson(Obj{}) << Check([](const Order& o) {
            QVERIFY(o.id.isEmpty() && o.number.isEmpty() && o.status.isEmpty());
            // The optional members must be none here and not empty records, because callers test
            // them for presence.
            QVERIFY(!o.training && !o.createdAt && !o.deliveryAddress && !o.cashChangeFrom &&
                    !o.deliveryFeeManual);
            // An absent sum is 0, written as nothing.
            QVERIFY(o.total.text.isNull());
            // Absent and uncountable differ: an absent sum counts as 0, while a sum that is
            // present but can't be read has no tiyn at all.
            QCOMPARE(o.total.tiyn, std::optional<qint64>(0));
            QVERIFY(o.items.isEmpty() && o.payments.isEmpty() && o.history.isEmpty());
        });
        QTest::newRow("top members of other types") << withChanged([](Obj& j) {
            // Unlike number, the id is not turned into text, so 7 leaves it empty.
            j["id"] = 7;
            j["status"] = Arr{};
            // The text "true" is no JSON boolean and reads as false.
            j["training"] = "true";
            j["createdAt"] = 1700000000;
            // With customer a plain text there is no nested name or id, and customerName from
            // fullOrder() is the name that remains.
            j["customer"] = "g1";
            j["deliveryAddress"] = "Абая 10";
            j["deliveryFeeManual"] = 700;
            j["returnReason"] = QJsonValue::Null;
        }) << Check([](const Order& o) {
            QVERIFY(o.id.isEmpty() && o.status.isEmpty() && !o.training && !o.createdAt);
            QVERIFY(!o.customer.id && !o.customer.name);
            // The guest falls back to the name at the top.
            QCOMPARE(o.guestName(), u"Старое имя"_s);
            // The text address, the number as a manual fee and the null reason all end as none;
            // none of them makes a half-filled record.
            QVERIFY(!o.deliveryAddress && !o.deliveryFeeManual && !o.returnReason);
        });
        QTest::newRow("a sum as a JSON number is shown as written, never counted") << withChanged([](Obj& j) {
            // 3500.5 could be turned into 350050 tiyn, but sums are counted from text only. The
            // number is kept for display.
            j["total"] = 3500.5;
            // The blank between the groups makes this no sum. The strict reader throws on such a
            // text; the record keeps it and leaves the tiyn as none, so one bad sum does not stop
            // the whole order from being read.
            j["cashChangeFrom"] = "5 000";
        }) << Check([](const Order& o) {
            QCOMPARE(o.total.text, u"3500.5"_s);
            // positive() is false without a tiyn count, so an uncountable total never passes for
            // an amount above zero.
            QVERIFY(!o.total.tiyn && !o.total.positive());
            // The change was sent but can't be counted: the optional is filled and its tiyn is
            // none. A null member, in the next row, leaves the optional itself empty.
            QVERIFY(o.cashChangeFrom);
            QVERIFY(!o.cashChangeFrom->tiyn);
        });
        QTest::newRow("a null paid total and change are none, a null refundable nothing")
            << withChanged([](Obj& j) {
                   // Qt's JSON getters return copies, so the changed item has to be put back into
                   // the array and the array back into the order. Without both steps the row would
                   // test the unchanged sample.
                   Arr items = j["items"].toArray();
                   Obj item = items.first().toObject();
                   item["paidTotal"] = QJsonValue::Null;
                   item["refundable"] = QJsonValue::Null;
                   items[0] = item;
                   j["items"] = items;
                   j["cashChangeFrom"] = QJsonValue::Null;
               })
            << Check([](const Order& o) {
                   QVERIFY(!o.items.first().paidTotal && !o.cashChangeFrom);
                   // Null has two readings within one item: paidTotal becomes none, while
                   // refundable is a plain sum and counts as 0.
                   QCOMPARE(o.items.first().refundable.tiyn, std::optional<qint64>(0));
               });
        QTest::newRow("a refundable rest as a number is shown, never counted") << withChanged([](Obj& j) {
            Arr items = j["items"].toArray();
            Obj item = items.first().toObject();
            // The same rule as for the total: 2889.5 as a JSON number is shown but has no tiyn, so
            // nothing can be counted against it.
            item["refundable"] = 2889.5;
            items[0] = item;
            j["items"] = items;
        }) << Check([](const Order& o) {
            QCOMPARE(o.items.first().refundable.text, u"2889.5"_s);
            QVERIFY(!o.items.first().refundable.tiyn);
        });
        QTest::newRow("list entries that are no objects are left out") << withChanged([](Obj& j) {
            // Only the object survives; the text and the number leave no empty payments behind, so
            // the size is 1 and p2 comes first.
            j["payments"] = Arr{"p1", 5, Obj{{"id", "p2"}}};
            // A text where a list belongs gives an empty list, not a list of one item.
            j["items"] = "Плов";
            // The JSON null entry is dropped, but the null inside the second entry is kept as "no
            // from", which makes that entry the creation.
            j["history"] = Arr{QJsonValue::Null, Obj{{"from", QJsonValue::Null}, {"to", "NEW"}}};
        }) << Check([](const Order& o) {
            QCOMPARE(o.payments.size(), 1);
            QCOMPARE(o.payments.first().id, u"p2"_s);
            QVERIFY(!o.payments.first().atDoor() && !o.payments.first().corrected);
            QVERIFY(o.items.isEmpty());
            QCOMPARE(o.history.size(), 1);
            QVERIFY(o.history.first().created);
        });
        QTest::newRow("numbers out of range or with a fraction are no number") << withChanged([](Obj& j) {
            // 1e30 is far beyond 64 bits. The number becomes empty, with no clamping to the
            // largest value that fits.
            j["number"] = 1e30;
            Arr payments = j["payments"].toArray();
            Obj payment = payments.first().toObject();
            // 12.5 is neither rounded nor cut to 12, since that would point at another correction.
            payment["correctedByNo"] = 12.5;
            // Twenty digits of tenge exceed 64 bits even before the step to tiyn, so the text
            // stays for display and the count is none.
            payment["amount"] = "99999999999999999999";
            payments[0] = payment;
            j["payments"] = payments;
        }) << Check([](const Order& o) {
            QVERIFY(o.number.isEmpty());
            QVERIFY(o.payments.first().correctedByNo.isEmpty());
            QCOMPARE(o.payments.first().amount.text, u"99999999999999999999"_s);
            QVERIFY(!o.payments.first().amount.tiyn);
        });
        // Text is taken as it stands, with no demand for digits.
        QTest::newRow("an older record's number as text")
            << withChanged([](Obj& j) { j["number"] = "A-17"; })
            << Check([](const Order& o) { QCOMPARE(o.number, u"A-17"_s); });
        // Codes are not checked against a known list, so a status the server adds later still
        // reaches the screen as text.
        QTest::newRow("unknown codes are kept as they came") << withChanged([](Obj& j) {
            j["status"] = "LOST_IN_SPACE";
            j["source"] = "PIGEON";
            j["orderType"] = "TELEPORT";
        }) << Check([](const Order& o) {
            QCOMPARE(o.status, u"LOST_IN_SPACE"_s);
            QCOMPARE(o.source, u"PIGEON"_s);
            QCOMPARE(o.orderType, u"TELEPORT"_s);
        });
    }
    void membersMissingOrOfAnotherType() {
        QFETCH(Order, order);
        QFETCH(Check, check);
        // A failing QVERIFY inside the check returns from the lambda only, not from this slot. The
        // call stands last, so nothing runs on after a failure.
        check(order);
    }

    // The number a payment correction's answer names: whole digits or an older text, nothing else.
    void aCorrectionAnswerGivesItsNumber_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("number");
        QTest::newRow("whole") << Obj{{"number", 12}, {"id", "c1"}} << u"12"_s;
        QTest::newRow("text") << Obj{{"number", "K-3"}} << u"K-3"_s;
        QTest::newRow("fraction") << Obj{{"number", 12.5}} << QString();
        QTest::newRow("out of range") << Obj{{"number", 1e30}} << QString();
        QTest::newRow("missing") << Obj{} << QString();
        // The array is not opened to find the 12 inside it; any type other than a number or a text
        // gives nothing.
        QTest::newRow("of another type") << Obj{{"number", Arr{12}}} << QString();
    }
    void aCorrectionAnswerGivesItsNumber() {
        QFETCH(Obj, json);
        QFETCH(QString, number);
        QCOMPARE(PaymentCorrectionDone::fromJson(json).number, number);
    }

    void aPageReadsItsOrdersCursorAndCounts_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<std::optional<QString>>("cursor");
        QTest::addColumn<Counts>("counts");
        // The entries that are no objects drop out of both lists. COMPLETED has a count of 1e30,
        // which fits no qint64, and is left out of the hash altogether instead of being listed
        // with 0.
        QTest::newRow("full") << Obj{{"items", Arr{Obj{{"id", "a"}}, "junk", Obj{{"id", "b"}}}},
                                     {"nextCursor", "c2"},
                                     {"statusCounts",
                                      Arr{Obj{{"status", "NEW"}, {"count", 2}},
                                          Obj{{"status", "COOKING"}, {"count", 1200}},
                                          Obj{{"status", "COMPLETED"}, {"count", 1e30}}, "x"}}}
                              << QStringList{u"a"_s, u"b"_s} << std::optional(u"c2"_s)
                              << Counts{{u"NEW"_s, 2}, {u"COOKING"_s, 1200}};
        // There is no statusCounts member here, and the counts come out as an empty hash, the same
        // as for one of the wrong type in the next row.
        QTest::newRow("last page") << Obj{{"items", Arr{}}, {"nextCursor", ""}} << QStringList{}
                                   << std::optional<QString>() << Counts{};
        // The cursor 5 is not turned into text. It reads as none, so it can't be mistaken for a
        // cursor to ask the next page with.
        QTest::newRow("of other types") << Obj{{"items", Obj{}}, {"nextCursor", 5}, {"statusCounts", "NEW"}}
                                        << QStringList{} << std::optional<QString>() << Counts{};
    }
    void aPageReadsItsOrdersCursorAndCounts() {
        QFETCH(Obj, json);
        QFETCH(QStringList, ids);
        QFETCH(std::optional<QString>, cursor);
        QFETCH(Counts, counts);
        const OrderListPage page = OrderListPage::fromJson(json);
        QStringList read;
        // Collecting the ids in page order lets one comparison check which orders were kept and
        // also their sequence.
        for (const Order& order : page.items)
            read << order.id;
        QCOMPARE(read, ids);
        QCOMPARE(page.nextCursor, cursor);
        QCOMPARE(page.statusCounts, counts);
    }

    void preorders() {
        const Obj full{
            {"orderId", "o1"},
            {"number", 77},
            {"day", "2026-03-02"},
            {"promisedAt", "2026-03-02T06:30:00Z"},
            {"orderType", "PICKUP"},
            {"source", "ROBOT"},
            {"customerName", "Дана"},
            {"customerPhone", "+77010000001"},
            {"total", "4500.00"},
            {"items", Arr{Obj{{"qty", 1.5}, {"name", "Плов"}, {"modifiers", Arr{"Острый", 3, "Без лука"}}},
                          Obj{{"qty", "2"}, {"name", "Чай"}}}},
            {"startsSoon", true},
            {"startsInMinutes", 15}};
        const Preorder p = Preorder::fromJson(full);
        QCOMPARE(p.orderId, u"o1"_s);
        // A preorder's number is an integer, not text as in Order, so an unreadable one has to
        // show as 0.
        QCOMPARE(p.number, 77);
        QCOMPARE(p.day, u"2026-03-02"_s);
        QCOMPARE(p.promisedAt, std::optional(u"2026-03-02T06:30:00Z"_s));
        QCOMPARE(p.source, u"ROBOT"_s);
        // The total is optional text with no tiyn beside it; it is compared here just as the
        // server wrote it.
        QCOMPARE(p.total, std::optional(u"4500.00"_s));
        QCOMPARE(p.items.size(), 2);
        QCOMPARE(p.items.at(0).qty, u"1.5"_s);
        // The 3 between the two texts is dropped without leaving a gap in the list.
        QCOMPARE(p.items.at(0).modifiers, (QStringList{u"Острый"_s, u"Без лука"_s}));
        // A quantity may come as a number or as text, and both end up as text: 1.5 above, 2 here.
        QCOMPARE(p.items.at(1).qty, u"2"_s);
        QVERIFY(p.soon());
        QCOMPARE(p.startsInMinutes, 15);

        // A copy of the full object with several members spoiled at once. The spoiled ones are
        // independent, and startsSoon stays true for the check on training.
        Obj odd = full;
        // 1e12 is a whole number and would fit 64 bits but not 32; the number reads as 0 and is
        // not cut to its low bits.
        odd["number"] = 1e12;
        // A fraction of a minute is not rounded to 2 or 3; it counts as not given.
        odd["startsInMinutes"] = 2.5;
        // Here a preorder is stricter than an order: a total sent as a JSON number is none, where
        // Order keeps its text for display.
        odd["total"] = 4500;
        odd["promisedAt"] = QJsonValue::Null;
        odd["training"] = true;
        odd["items"] = Arr{"Плов"};
        const Preorder q = Preorder::fromJson(odd);
        QCOMPARE(q.number, 0);
        QCOMPARE(q.startsInMinutes, 0);
        QVERIFY(!q.total && !q.promisedAt);
        // A training order never starts soon.
        QVERIFY(q.startsSoon && !q.soon());
        // Preorder items also differ from those of Order: the entry that is no object stays as an
        // item without a name, so the list keeps its length.
        QCOMPARE(q.items.size(), 1);
        QVERIFY(q.items.first().name.isEmpty());

        // An empty object gives usable defaults throughout, so no member has to be checked before
        // the record is read.
        const Preorder none = Preorder::fromJson(Obj{});
        QVERIFY(none.orderId.isEmpty() && none.number == 0 && !none.soon() && none.items.isEmpty());
    }

    // The order's recorded history: each kind's members read into one state, a member of
    // another type as none, a state that is no object as none, entries that are no objects
    // left out.
    void history() {
        const Obj answer{
            {"itemsRecordedSince", "2025-03-01T19:30:00Z"},
            {"items",
             Arr{Obj{{"id", 7},
                     {"occurredAt", "2025-03-02T04:15:00Z"},
                     {"kind", "QUANTITY_CHANGED"},
                     {"userName", "Дана"},
                     {"item", Obj{{"name", "Плов"},
                                  {"sizeLabel", "300 г"},
                                  {"modifiers", Arr{"Острый", Obj{{"name", "Без лука"}}, 3, ""}}}},
                     {"before", Obj{{"quantity", 1.5}, {"unitPrice", "1200.00"}, {"lineTotal", 1800}}},
                     {"after", Obj{{"quantity", "2"}, {"unitPrice", "x"}, {"lineTotal", QJsonValue::Null}}},
                     {"reason", "Гость попросил"},
                     {"comment", 5}},
                 "not an event",
                 Obj{{"kind", "RECEIPT_REPRINTED"},
                     {"occurredAt", "soon"},
                     {"item", "Плов"},
                     {"before", "none"},
                     {"after", Obj{{"reprintNo", 2.5}, {"printer", 9}, {"status", "DONE"}, {"method", 1}}},
                     {"details", Obj{{"amount", "150"}, {"percent", 10.5}, {"code", "A1"}, {"approvedBy", false},
                                     {"riskKind", "REFUND"}}}}}}};
        const OrderHistory h = OrderHistory::fromJson(answer);
        // The Z in the text makes this a UTC time. The expected value is built in UTC too, so the
        // result does not depend on the time zone of the machine.
        QCOMPARE(h.itemsRecordedSince, std::optional(QDateTime(QDate(2025, 3, 1), QTime(19, 30), Qt::UTC)));
        // The text between the two events is dropped, which puts RECEIPT_REPRINTED at index 1.
        QCOMPARE(h.items.size(), 2);
        const OrderHistoryEvent& e = h.items.at(0);
        // Here a numeric id does become text, 7 to "7", unlike the id of an order.
        QCOMPARE(e.id, u"7"_s);
        QCOMPARE(e.occurredAt, std::optional(QDateTime(QDate(2025, 3, 2), QTime(4, 15), Qt::UTC)));
        QCOMPARE(e.userName, u"Дана"_s);
        QVERIFY(e.item);
        QCOMPARE(e.item->sizeLabel, u"300 г"_s);
        // A modifier may be a bare text or an object with a name, and both give the same kind of
        // entry; the number 3 gives none.
        QCOMPARE(e.item->modifiers, (QStringList{u"Острый"_s, u"Без лука"_s}));
        QCOMPARE(e.before->quantity, std::optional(u"1.5"_s));
        // lineTotal came as a JSON number and unitPrice as text. A state holds both as text and
        // counts neither in tiyn, which is why even "x" is kept.
        QCOMPARE(e.before->lineTotal, std::optional(u"1800"_s));
        QCOMPARE(e.after->quantity, std::optional(u"2"_s));
        // A text as it came; null: not sent.
        QCOMPARE(e.after->unitPrice, std::optional(u"x"_s));
        // The state itself exists, so only this member is none; the other values of the same state
        // are unaffected.
        QVERIFY(!e.after->lineTotal);
        QCOMPARE(e.reason, u"Гость попросил"_s);
        QVERIFY(e.comment.isEmpty());
        // This event has no details member. details is still there as a plain record with its
        // parts unset, so it can be read without a check for presence.
        QVERIFY(!e.details.approved && !e.details.amount);

        const OrderHistoryEvent& r = h.items.at(1);
        // A text that is no date, an item that is a text and a before that is a text each read as
        // none, and the event itself is kept with the rest of its members.
        QVERIFY(!r.occurredAt && !r.item && !r.before);
        // 2.5 comes out as 2 here, whereas a fraction in an order number or in startsInMinutes
        // gives no number at all.
        QCOMPARE(r.after->reprintNo, std::optional(2));
        // The numbers 9 and 1 are not turned into text for printer and method, although quantity
        // and lineTotal do accept numbers.
        QVERIFY(!r.after->printer && !r.after->method);
        QCOMPARE(r.after->status, std::optional(u"DONE"_s));
        QCOMPARE(r.details.amount, std::optional(u"150"_s));
        // The percent accepts a JSON number and keeps its fraction as text, while amount beside it
        // came as text already.
        QCOMPARE(r.details.percent, std::optional(u"10.5"_s));
        QCOMPARE(r.details.code, std::optional(u"A1"_s));
        QCOMPARE(r.details.riskKind, u"REFUND"_s);
        // Sent at all, as the server marks who approved.
        QVERIFY(r.details.approved);

        // A text in place of the list gives no events, and the missing start of recording stays
        // none.
        const OrderHistory none = OrderHistory::fromJson(Obj{{"items", "many"}});
        QVERIFY(!none.itemsRecordedSince && none.items.isEmpty());
    }
};

TABRO_TEST(OrderRecordsTest)
#include "order_records_test.moc"
