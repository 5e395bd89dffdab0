// The online payment connections read from the server's answer: a full answer, members missing or
// of another type, unknown codes kept; and the bodies a connection's change sends.
#include "state/settings/payment_connection_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// The data tables below hold these types as columns, and Qt Test stores a column by its metatype.
// The declarations have to stand at global scope and before the first addColumn or QFETCH that
// names the type.
Q_DECLARE_METATYPE(PaymentConnections)
Q_DECLARE_METATYPE(PaymentConnectionChange)

class PaymentConnectionRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot before answers() because of the _data suffix and calls answers() once
    // for each row. A member that a row's expected record does not name keeps the default of its
    // struct, so most rows check defaults along with the values they spell out.
    void answers_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<PaymentConnections>("record");
        // Both flags have the value opposite to the one an empty answer gives, so a reader that
        // skipped either of them would fail here and not pass by luck of the default.
        QTest::newRow("full") << QJsonObject{{"enabled", false},
                                             {"serverTerminal", true},
                                             {"items", QJsonArray{QJsonObject{{"id", "pc1"},
                                                                              {"name", "Halyk"},
                                                                              {"status", "ACTIVE"},
                                                                              {"network", true},
                                                                              {"environment", "PRODUCTION"},
                                                                              {"credentialsCode", "CODE_A"},
                                                                              {"keysFound", true},
                                                                              {"accountId", "a1"},
                                                                              {"accountName", "Счёт"}}}},
                                             {"branches",
                                              QJsonArray{QJsonObject{{"restaurantId", "r1"},
                                                                     {"connectionId", "pc1"},
                                                                     {"effectiveConnectionId", "pc1"}}}}}
                              << PaymentConnections{.enabled = false,
                                                    .serverTerminal = true,
                                                    .items = {{.id = u"pc1"_s,
                                                               .name = u"Halyk"_s,
                                                               .status = u"ACTIVE"_s,
                                                               .network = true,
                                                               .environment = u"PRODUCTION"_s,
                                                               .credentialsCode = u"CODE_A"_s,
                                                               .keysFound = true,
                                                               .accountId = u"a1"_s,
                                                               .accountName = u"Счёт"_s}},
                                                    .branches = {{.restaurantId = u"r1"_s,
                                                                  .connectionId = u"pc1"_s,
                                                                  .effectiveConnectionId = u"pc1"_s}}};
        // The expected side is a default-constructed record and not values written out, so the row
        // ties fromJson() on an object without members to the defaults of the struct. A changed
        // default moves both sides, and only the row's name tells which state is meant.
        QTest::newRow("empty: switched on, no common terminal") << QJsonObject{} << PaymentConnections{};
        // Only an explicit false switches the gateway off, only an explicit true shows the terminal.
        QTest::newRow("flags of another type")
            << QJsonObject{{"enabled", "false"}, {"serverTerminal", 1}} << PaymentConnections{};
        // QJsonValue() is a JSON null: the key is there but carries no value. It has to read like
        // a missing key, so testing only for the key's presence would not do.
        QTest::newRow("null flags") << QJsonObject{{"enabled", QJsonValue()},
                                                   {"serverTerminal", QJsonValue()}}
                                    << PaymentConnections{};
        // Neither value is an array, so both lists must come out empty, not with one odd entry in
        // them.
        QTest::newRow("lists of another type")
            << QJsonObject{{"items", "x"}, {"branches", QJsonObject{}}} << PaymentConnections{};
        // Entries are dropped by their JSON type, not by their content. Of the three items, 1 and
        // "pc1" go and the pc2 object moves up to index 0; the null branch goes the same way. An
        // object with a single member is enough to make a record.
        QTest::newRow("entries that are no object are left out")
            << QJsonObject{{"items", QJsonArray{1, "pc1", QJsonObject{{"id", "pc2"}}}},
                           {"branches", QJsonArray{QJsonValue(), QJsonObject{{"restaurantId", "r1"}}}}}
            << PaymentConnections{.items = {{.id = u"pc2"_s}}, .branches = {{.restaurantId = u"r1"_s}}};
        // "BROKEN" and "MOON" come through unchanged, while the text "true" and the number 1 both
        // read as false. The entry has no id and still makes a record.
        QTest::newRow("codes kept as they came, truths only as JSON true")
            << QJsonObject{{"items", QJsonArray{QJsonObject{{"status", "BROKEN"},
                                                            {"environment", "MOON"},
                                                            {"network", "true"},
                                                            {"keysFound", 1}}}}}
            << PaymentConnections{.items = {{.status = u"BROKEN"_s, .environment = u"MOON"_s}}};
        // The number, the boolean and the array all read as empty strings, yet the entry itself is
        // an object and still counts: the result is one default connection, not an empty list.
        QTest::newRow("members of another type read empty")
            << QJsonObject{{"items",
                            QJsonArray{QJsonObject{{"id", 5}, {"name", true}, {"accountId", QJsonArray{}}}}}}
            << PaymentConnections{.items = {PaymentConnection{}}};
        // A null, empty or odd choice follows the network; an odd effective connection is none.
        QTest::newRow("branch choices that are none")
            << QJsonObject{{"branches", QJsonArray{QJsonObject{{"restaurantId", "r1"},
                                                               {"connectionId", QJsonValue()},
                                                               {"effectiveConnectionId", ""}},
                                                   QJsonObject{{"restaurantId", "r2"},
                                                               {"connectionId", 7},
                                                               {"effectiveConnectionId", false}}}}}
            << PaymentConnections{.branches = {{.restaurantId = u"r1"_s}, {.restaurantId = u"r2"_s}}};
    }
    // Compares the record piece by piece, since a single comparison of the whole would not tell
    // which list, entry or member differs.
    void answers() {
        QFETCH(QJsonObject, json);
        QFETCH(PaymentConnections, record);
        const PaymentConnections read = PaymentConnections::fromJson(json);
        QCOMPARE(read.enabled, record.enabled);
        QCOMPARE(read.serverTerminal, record.serverTerminal);
        // A mismatch in size leaves the slot here, which is what lets the loop index record.items
        // by the bounds of read.items.
        QCOMPARE(read.items.size(), record.items.size());
        // Connections are compared whole with ==, so the message has to name the index; QVERIFY2
        // prints no values by itself.
        for (qsizetype i = 0; i < read.items.size(); ++i)
            QVERIFY2(read.items[i] == record.items[i], qPrintable(u"connection %1"_s.arg(i)));
        // The same guard for the branches: without it the loop could run past the end of the
        // expected list.
        QCOMPARE(read.branches.size(), record.branches.size());
        for (qsizetype i = 0; i < read.branches.size(); ++i) {
            // Member by member, so that a failure prints both values of the member that differs.
            QCOMPARE(read.branches[i].restaurantId, record.branches[i].restaurantId);
            QCOMPARE(read.branches[i].connectionId, record.branches[i].connectionId);
            QCOMPARE(read.branches[i].effectiveConnectionId, record.branches[i].effectiveConnectionId);
        }
    }

    // Each of the first three rows sets one member and expects a body with that key alone. The
    // server is thus sent only what changed, and the members left unset stay out of the request.
    void changes_data() {
        QTest::addColumn<PaymentConnectionChange>("change");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("account") << PaymentConnectionChange{.accountId = u"a2"_s}
                                 << QJsonObject{{"accountId", "a2"}};
        QTest::newRow("network") << PaymentConnectionChange{.network = true}
                                 << QJsonObject{{"network", true}};
        QTest::newRow("status") << PaymentConnectionChange{.status = u"PAUSED"_s}
                                << QJsonObject{{"status", "PAUSED"}};
        // A change with nothing set gives an empty object: an unset network must not go out as
        // false, nor an unset account or status as an empty string or null.
        QTest::newRow("nothing") << PaymentConnectionChange{} << QJsonObject{};
    }
    void changes() {
        QFETCH(PaymentConnectionChange, change);
        QFETCH(QJsonObject, body);
        // The objects are compared whole, so a surplus key fails the row just as a missing one
        // does.
        QCOMPARE(change.toJson(), body);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output is included below it, where the
// class is complete.
TABRO_TEST(PaymentConnectionRecordsTest)
#include "payment_connection_records_test.moc"
