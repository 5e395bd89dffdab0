// The delivery the card shows, a batch's explanation and the server's distribution read from the server's
// objects: the full object, members missing or of another type (read as none), numbers out of range, unknown
// codes kept as they came.
#include "state/delivery/dispatch_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Parses ISO 8601 text, with or without a fraction of a second, into the moment it names.
// QDateTime compares by moment, so a time written here with Z equals one read from text with
// another offset, as long as both name the same instant. Text that does not parse gives an invalid
// QDateTime.
QDateTime at(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The server's side of the pair. It has to stay in step with fullRead(), because the altered rows
// below take this object with a few members changed and expect fullRead() with the same members
// emptied. Some like members come once as a number and once as text (entrance 3 but floor "4",
// total 2500.5 but due "2500.50"), so both forms pass through the reader.
Obj fullDelivery() {
    return Obj{
        {"id", "d1"},
        {"orderNumber", 4205},
        {"lateMinutes", 7},
        {"zone", Obj{{"name", "Зона А"},
                     {"color", "#FF8800"},
                     {"fee", 500.5},
                     {"slaMinutes", 40},
                     {"promisedMinutes", 60}}},
        {"orderSource", "WEB"},
        {"createdAt", "2026-12-19T10:15:00Z"},
        {"restaurantName", "Достык"},
        {"status", "SOMETHING_NEW"},
        {"notDeliveredKind", "GONE_FISHING"},
        {"notDeliveredReason", "не открыл"},
        {"notDeliveredAt", "2026-12-19T11:00:00.500+05:00"},
        {"returnedToBranchAt", "2026-12-19T11:30:00Z"},
        {"handover", Obj{{"from", Obj{{"name", "Ерлан"}}},
                         {"to", Obj{{"name", "Асет"}}},
                         {"reason", "колесо"},
                         {"status", "OPEN"}}},
        {"address", Obj{{"canonicalText", "ул. Абая, 1"},
                        {"text", "Абая 1"},
                        {"apartment", "12"},
                        {"entrance", 3},
                        {"floor", "4"},
                        {"intercom", "12К"},
                        {"intercomStatus", "UNKNOWN_STATE"},
                        {"comment", "код 12"},
                        {"point", Obj{{"lat", 43.2}, {"lng", 76.9}}}}},
        {"customerName", "Айгерим"},
        {"customerPhone", "+77010000009"},
        {"comment", "без лука"},
        {"payment", Obj{{"timing", "ON_RECEIPT"},
                        {"status", "PENDING"},
                        {"intendedMethod", "CASH"},
                        {"due", "2500.50"},
                        {"total", 2500.5},
                        {"changeFrom", "5000"}}},
        {"courier", Obj{{"name", "Ерлан"}}},
        {"slaDueAt", "2026-12-19T11:10:00Z"},
        {"promisedDueAt", "2026-12-19T11:20:00Z"},
        {"items", Arr{Obj{{"name", "Борщ"}, {"quantity", 2}}, Obj{{"name", "Хлеб"}, {"quantity", "0.5"}}}},
        {"history", Arr{Obj{{"occurredAt", "2026-12-19T10:40:00Z"},
                            {"to", "HANDOVER"},
                            {"courier", Obj{{"name", "Ерлан"}}},
                            {"reason", "колесо"}}}}};
}

// What fullDelivery() must become. Numbers and numeric text both end as text: fee 500.5 gives
// "500.5", entrance 3 gives "3", and due keeps its trailing zero as "2500.50" while total, sent as
// a number, gives "2500.5". The time 11:00:00.500+05:00 is expected as 06:00:00.500Z, the same
// instant. The return to the branch and the address point survive only as flags, and the unknown
// codes SOMETHING_NEW, GONE_FISHING and UNKNOWN_STATE stay as sent.
Delivery fullRead() {
    return Delivery{.id = u"d1"_s,
                    .orderNumber = 4205,
                    .lateMinutes = 7,
                    .zone = DeliveryZone{.name = u"Зона А"_s,
                                         .color = u"#FF8800"_s,
                                         .fee = u"500.5"_s,
                                         .slaMinutes = 40,
                                         .promisedMinutes = 60},
                    .orderSource = u"WEB"_s,
                    .createdAt = at("2026-12-19T10:15:00Z"),
                    .restaurantName = u"Достык"_s,
                    .status = u"SOMETHING_NEW"_s,
                    .notDeliveredKind = u"GONE_FISHING"_s,
                    .notDeliveredReason = u"не открыл"_s,
                    .notDeliveredAt = at("2026-12-19T06:00:00.500Z"),
                    .returnedToBranch = true,
                    .handover = DeliveryHandover{.fromName = u"Ерлан"_s,
                                                 .toName = u"Асет"_s,
                                                 .reason = u"колесо"_s,
                                                 .status = u"OPEN"_s},
                    .address = DeliveryAddress{.canonicalText = u"ул. Абая, 1"_s,
                                               .text = u"Абая 1"_s,
                                               .apartment = u"12"_s,
                                               .entrance = u"3"_s,
                                               .floor = u"4"_s,
                                               .intercom = u"12К"_s,
                                               .intercomStatus = u"UNKNOWN_STATE"_s,
                                               .comment = u"код 12"_s,
                                               .hasPoint = true},
                    .customerName = u"Айгерим"_s,
                    .customerPhone = u"+77010000009"_s,
                    .comment = u"без лука"_s,
                    .payment = DeliveryPayment{.timing = u"ON_RECEIPT"_s,
                                               .status = u"PENDING"_s,
                                               .intendedMethod = u"CASH"_s,
                                               .due = u"2500.50"_s,
                                               .total = u"2500.5"_s,
                                               .changeFrom = u"5000"_s},
                    .courierName = u"Ерлан"_s,
                    .slaDueAt = at("2026-12-19T11:10:00Z"),
                    .promisedDueAt = at("2026-12-19T11:20:00Z"),
                    .items = {DeliveryItem{.name = u"Борщ"_s, .quantity = u"2"_s},
                              DeliveryItem{.name = u"Хлеб"_s, .quantity = u"0.5"_s}},
                    .history = {DeliveryHistoryEntry{.occurredAt = at("2026-12-19T10:40:00Z"),
                                                     .to = u"HANDOVER"_s,
                                                     .courierName = u"Ерлан"_s,
                                                     .reason = u"колесо"_s}}};
}

// The full object with some members replaced.
Obj withMembers(std::initializer_list<std::pair<QString, QJsonValue>> members) {
    // Each call starts from a fresh object, so one row's changes cannot leak into another's.
    Obj json = fullDelivery();
    // insert() overwrites a member that exists and adds one that does not, so a misspelt key would
    // leave the original value in place and the row would then fail against its expected record.
    for (const auto& [key, value] : members)
        json.insert(key, value);
    return json;
}

} // namespace

// Qt Test runs a slot named X_data before the slot X and then calls X once for each row it added.
// Each pair here has the same shape: the JSON goes in one column, the record expected from it in
// the other, and the test slot only calls fromJson and compares. A new case is therefore a new
// row, with its expected record written by hand and not computed by the reader under test.
class DeliveryRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The altered rows start from fullRead() and undo just what the changed members should lose:
    // reset() where the record can say "none", clear() where it holds a plain string. Whatever a
    // row leaves alone must still come through in full, which shows that one bad member does not
    // spoil its neighbours.
    void delivery_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<Delivery>("read");
        QTest::newRow("full") << fullDelivery() << fullRead();
        // An object with no members must equal a default-constructed record, so the defaults in
        // the struct and the reader's idea of "missing" have to agree.
        QTest::newRow("empty") << Obj{} << Delivery{};
        {
            // A zone that is an empty object is still a zone, with nothing in it, whereas a
            // handover that is null is no handover at all. Null also counts as absent for the
            // return time and the address point, so both flags keep their defaults.
            Delivery read;
            read.zone = DeliveryZone{};
            QTest::newRow("nulls and an empty zone") << Obj{{"orderNumber", QJsonValue::Null},
                                                            {"zone", Obj{}},
                                                            {"returnedToBranchAt", QJsonValue::Null},
                                                            {"address", Obj{{"point", QJsonValue::Null}}},
                                                            {"handover", QJsonValue::Null}}
                                                     << read;
        }
        {
            // Each changed member here has a JSON kind its field does not accept, and nothing is
            // converted to rescue it: the text "4205" is not an order number, 2.5 is not a whole
            // count of minutes, and a bare number is not a time. The return to the branch is not
            // among the changes and stays true.
            Delivery read = fullRead();
            read.id.clear();
            read.orderNumber.reset();
            read.lateMinutes.reset();
            read.zone.reset();
            read.createdAt.reset();
            read.status.clear();
            read.notDeliveredKind.reset();
            read.notDeliveredReason.reset();
            read.notDeliveredAt.reset();
            read.handover.reset();
            read.address = {};
            read.payment = {};
            read.courierName.clear();
            // A list element of the wrong kind keeps its place as a default item, so Arr{5} gives
            // one empty item. A list that is itself of the wrong kind gives no elements, as the
            // history below shows, although the object sent in its place has a "to" member.
            read.items = {DeliveryItem{}};
            read.history.clear();
            QTest::newRow("wrong types") << withMembers({{u"id"_s, 5},
                                                         {u"orderNumber"_s, "4205"},
                                                         {u"lateMinutes"_s, 2.5},
                                                         {u"zone"_s, "Зона А"},
                                                         {u"createdAt"_s, "вчера"},
                                                         {u"status"_s, Arr{"DELIVERED"}},
                                                         {u"notDeliveredKind"_s, 1},
                                                         {u"notDeliveredReason"_s, Obj{}},
                                                         {u"notDeliveredAt"_s, 1734600000},
                                                         {u"handover"_s, Arr{}},
                                                         {u"address"_s, "Абая 1"},
                                                         {u"payment"_s, 2500},
                                                         {u"courier"_s, "Ерлан"},
                                                         {u"items"_s, Arr{5}},
                                                         {u"history"_s, Obj{{"to", "DELIVERED"}}}})
                                         << read;
        }
        {
            // The same rule one level down: the address, zone, payment, item and history entry are
            // of the right kind and must survive, and just the odd member inside each is lost. The
            // apartment goes while the entrance and floor stay, and the zone keeps its name and
            // promised minutes.
            Delivery read = fullRead();
            read.address.apartment.reset();
            read.address.intercomStatus.reset();
            read.address.comment.clear();
            read.zone->color.reset();
            read.zone->fee.reset();
            read.zone->slaMinutes.reset();
            read.payment.due.reset();
            read.payment.timing.clear();
            read.items[0].quantity.clear();
            read.history[0].occurredAt.reset();
            read.history[0].courierName.clear();
            Obj json = fullDelivery();
            // value() and toObject() hand back copies, so each nested object is changed on its own
            // and has to be inserted again. Without that second insert the row would compare the
            // untouched full object.
            Obj address = json.value("address").toObject();
            address.insert("apartment", true);
            address.insert("intercomStatus", 1);
            address.insert("comment", Arr{});
            json.insert("address", address);
            Obj zone = json.value("zone").toObject();
            zone.insert("color", 0xFF8800);
            zone.insert("fee", Obj{});
            zone.insert("slaMinutes", "40");
            json.insert("zone", zone);
            Obj payment = json.value("payment").toObject();
            payment.insert("due", false);
            payment.insert("timing", 1);
            json.insert("payment", payment);
            // The second item is taken over unchanged, so its quantity must still read "0.5" next
            // to a first item whose quantity is an object and reads as empty.
            json.insert("items",
                        Arr{Obj{{"name", "Борщ"}, {"quantity", Obj{}}}, json.value("items").toArray().at(1)});
            // The time here is text, the right kind, but month 13, day 40 and hour 99 name no
            // moment, so it must read as none and not as an invalid date. The courier is plain
            // text where an object with a name belongs, which leaves the name empty while the
            // status and reason remain.
            json.insert("history", Arr{Obj{{"occurredAt", "2026-13-40T99:00:00Z"},
                                           {"to", "HANDOVER"},
                                           {"courier", "Ерлан"},
                                           {"reason", "колесо"}}});
            QTest::newRow("nested wrong types") << json << read;
        }
        {
            // Numbers of the right kind that the field cannot hold read as none, neither clipped
            // nor wrapped. 1e20 and -1e19 lie outside even 64 bits, whose limits are about 9.22e18
            // either way. 2^40 is whole and fits 64 bits, but not a 32-bit int with its maximum of
            // 2147483647. 45.5 is in range but not whole. In C++ converting an out-of-range double
            // to an integer is undefined, so the check has to come before the cast.
            Delivery read = fullRead();
            read.orderNumber.reset();
            read.lateMinutes.reset();
            read.zone->slaMinutes.reset();
            read.zone->promisedMinutes.reset();
            Obj json = withMembers({{u"orderNumber"_s, 1e20}, {u"lateMinutes"_s, -1e19}});
            Obj zone = json.value("zone").toObject();
            zone.insert("slaMinutes", qint64(1) << 40);
            zone.insert("promisedMinutes", 45.5);
            json.insert("zone", zone);
            QTest::newRow("numbers out of range") << json << read;
        }
    }
    // The names given to QFETCH must match the column names in the data slot, and the types must
    // match as well, or the fetch fails when the test runs.
    void delivery() {
        QFETCH(QJsonObject, json);
        QFETCH(Delivery, read);
        const Delivery delivery = Delivery::fromJson(json);
        // Member by member first, so that a failure names what differs.
        QCOMPARE(delivery.id, read.id);
        QCOMPARE(delivery.orderNumber, read.orderNumber);
        QCOMPARE(delivery.lateMinutes, read.lateMinutes);
        // Presence is compared before the contents. QCOMPARE leaves the slot when it fails, so the
        // lines below dereference the zone only when both sides have one.
        QCOMPARE(delivery.zone.has_value(), read.zone.has_value());
        if (read.zone) {
            QCOMPARE(delivery.zone->color, read.zone->color);
            QCOMPARE(delivery.zone->fee, read.zone->fee);
            QCOMPARE(delivery.zone->slaMinutes, read.zone->slaMinutes);
            QCOMPARE(delivery.zone->promisedMinutes, read.zone->promisedMinutes);
        }
        QCOMPARE(delivery.createdAt, read.createdAt);
        QCOMPARE(delivery.status, read.status);
        QCOMPARE(delivery.notDeliveredKind, read.notDeliveredKind);
        QCOMPARE(delivery.notDeliveredReason, read.notDeliveredReason);
        QCOMPARE(delivery.notDeliveredAt, read.notDeliveredAt);
        QCOMPARE(delivery.returnedToBranch, read.returnedToBranch);
        // These records are compared whole, so a failure names the record that differs but not the
        // field inside it.
        QVERIFY(delivery.handover == read.handover);
        QVERIFY(delivery.address == read.address);
        QVERIFY(delivery.payment == read.payment);
        QCOMPARE(delivery.courierName, read.courierName);
        QVERIFY(delivery.items == read.items);
        QVERIFY(delivery.history == read.history);
        // Members without a line of their own above, such as the restaurant, the customer, the
        // comment, the order source and both due times, are compared only here, through the
        // record's operator==. A new member that this operator leaves out would go unnoticed.
        QVERIFY(delivery == read);
    }

    // The explanation follows the delivery's rules for missing and odd members. Nested objects are
    // flattened where the record needs a single value from them: of "transfer" only the reason is
    // kept.
    void batchExplanation_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<BatchExplanation>("read");
        const Obj full{{"mode", "FASTEST"},
                       {"transfer", Obj{{"reason", "не успевал"}}},
                       {"lead", Obj{{"orderNumber", 12}, {"slackMinutes", 7.5}}},
                       {"courier", "Ерлан"},
                       {"pairs", Arr{Obj{{"orderNumber", 5}, {"accepted", true}, {"reason", "по пути"}},
                                     Obj{{"orderNumber", 6}, {"accepted", "true"}}}},
                       {"travel", "ROADS"},
                       {"speed", "22 км/ч"}};
        // The lead's slack of 7.5 minutes is kept as the text "7.5", since it need not be whole,
        // unlike the order number beside it. The second pair sends accepted as the text "true",
        // which is not a boolean, so the pair keeps its default there just as it does for the
        // reason it lacks.
        QTest::newRow("full")
            << full
            << BatchExplanation{
                   .mode = u"FASTEST"_s,
                   .transferReason = u"не успевал"_s,
                   .lead = BatchExplanation::Lead{.orderNumber = 12, .slackMinutes = u"7.5"_s},
                   .courier = u"Ерлан"_s,
                   .pairs = {BatchPair{.orderNumber = 5, .accepted = true, .reason = u"по пути"_s},
                             BatchPair{.orderNumber = 6}},
                   .travel = u"ROADS"_s,
                   .speed = u"22 км/ч"_s};
        QTest::newRow("empty") << Obj{} << BatchExplanation{};
        // Codes this program has no name for pass through unchanged; deciding what to show for
        // them is not the reader's business.
        QTest::newRow("unknown codes") << Obj{{"mode", "QUEUE"}, {"travel", "TELEPORT"}}
                                       << BatchExplanation{.mode = u"QUEUE"_s, .travel = u"TELEPORT"_s};
        // With each top-level member of the wrong kind, the result must be the same as for an
        // empty object.
        QTest::newRow("wrong types") << Obj{{"mode", 1},    {"transfer", "не успевал"},
                                            {"lead", 12},   {"courier", 5},
                                            {"pairs", "5"}, {"travel", true},
                                            {"speed", 22}}
                                     << BatchExplanation{};
        // Here the outer kinds are right and the contents are not. The expected record therefore
        // names an empty transfer reason and an empty lead. Both entries of "pairs" stay as
        // default pairs, the text "x" as much as the object with the fractional order number, so
        // the count of pairs still equals what was sent.
        QTest::newRow("inner members odd")
            << Obj{{"transfer", Obj{{"reason", 3}}},
                   {"lead", Obj{{"orderNumber", 1e20}, {"slackMinutes", true}}},
                   {"pairs", Arr{"x", Obj{{"orderNumber", 2.5}, {"reason", 4}}}}}
            << BatchExplanation{.transferReason = QString(),
                                .lead = BatchExplanation::Lead{},
                                .pairs = {BatchPair{}, BatchPair{}}};
    }
    // The travel code has no line of its own and is reached by the last comparison.
    void batchExplanation() {
        QFETCH(QJsonObject, json);
        QFETCH(BatchExplanation, read);
        const BatchExplanation explanation = BatchExplanation::fromJson(json);
        QCOMPARE(explanation.mode, read.mode);
        QCOMPARE(explanation.transferReason, read.transferReason);
        QVERIFY(explanation.lead == read.lead);
        QCOMPARE(explanation.courier, read.courier);
        QVERIFY(explanation.pairs == read.pairs);
        QCOMPARE(explanation.speed, read.speed);
        QVERIFY(explanation == read);
    }

    // The reader under test here builds on the explanation's: each batch carries its own
    // explanation object, read into the same record as in the tests above.
    void distribution_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<Distribution>("read");
        // The 7 among the delivery ids becomes an empty string and is not dropped, so three ids
        // sent give three ids read and the others keep their positions.
        QTest::newRow("full")
            << Obj{{"batches", Arr{Obj{{"courierUserId", "u1"},
                                       {"deliveryIds", Arr{"d1", 7, "d2"}},
                                       {"explanation", Obj{{"mode", "FASTEST"}}}}}},
                   {"split", Arr{Obj{{"orderNumber", 103}, {"reason", "Курьер не успевал"}}}},
                   {"waiting", Arr{Obj{{"orderNumber", 4201}, {"reason", "SOMETHING_NEW"}}}}}
            << Distribution{.batches = {AssignedBatch{.courierUserId = u"u1"_s,
                                                      .deliveryIds = {u"d1"_s, QString(), u"d2"_s},
                                                      .explanation = BatchExplanation{.mode = u"FASTEST"_s}}},
                            .split = {DistributionNote{.orderNumber = 103, .reason = u"Курьер не успевал"_s}},
                            .waiting = {DistributionNote{.orderNumber = 4201, .reason = u"SOMETHING_NEW"_s}}};
        QTest::newRow("empty") << Obj{} << Distribution{};
        // "split" is an object and not a list, so it yields no notes, while the two odd entries in
        // "waiting" yield two default notes. The batch survives with an empty courier, no
        // deliveries and a default explanation.
        QTest::newRow("wrong types and numbers out of range")
            << Obj{{"batches",
                    Arr{Obj{{"courierUserId", 5}, {"deliveryIds", "d1"}, {"explanation", "FASTEST"}}}},
                   {"split", Obj{{"orderNumber", 1}}},
                   {"waiting", Arr{Obj{{"orderNumber", "4201"}, {"reason", 1}}, Obj{{"orderNumber", 1e20}}}}}
            << Distribution{.batches = {AssignedBatch{}},
                            .waiting = {DistributionNote{}, DistributionNote{}}};
    }
    void distribution() {
        QFETCH(QJsonObject, json);
        QFETCH(Distribution, read);
        const Distribution distribution = Distribution::fromJson(json);
        // The sizes are compared first because first() needs a list with something in it. Only the
        // first batch has its ids compared on their own, to show them on failure; the rest are
        // covered by the whole-record comparison at the end.
        QCOMPARE(distribution.batches.size(), read.batches.size());
        if (!read.batches.isEmpty())
            QCOMPARE(distribution.batches.first().deliveryIds, read.batches.first().deliveryIds);
        QVERIFY(distribution.split == read.split);
        QVERIFY(distribution.waiting == read.waiting);
        QVERIFY(distribution == read);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the output of moc
// has to be included below it for its meta-object, through which Qt Test finds the slots, to be
// built.
TABRO_TEST(DeliveryRecordsTest)
#include "delivery_records_test.moc"
