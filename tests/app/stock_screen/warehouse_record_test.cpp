// A warehouse read from the list's objects: full, a number id, members missing or of another
// type, an unknown kind kept; the map as it came stays beside the members.
#include "state/stock/warehouse_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs Warehouse::fromJson on one JSON object per row and flattens the five members it reads into
// strings, so that a whole row is checked in a single comparison.
class WarehouseRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void members_data() {
        using Obj = QJsonObject;
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("read"); // id, name, kind, restaurant ("-": none), active
        QTest::newRow("full") << Obj{{"id", "w1"},
                                     {"name", "Кухня"},
                                     {"kind", "BRANCH"},
                                     {"restaurantId", "r1"},
                                     {"active", true}}
                              << QStringList{"w1", "Кухня", "BRANCH", "r1", "true"};
        // Whole numbers become text ids, 12 to "12" and 3 to "3", and an absent active reads as
        // false.
        QTest::newRow("number ids, an unknown kind")
            << Obj{{"id", 12}, {"kind", "CENTRAL_KITCHEN"}, {"restaurantId", 3}}
            << QStringList{"12", "", "CENTRAL_KITCHEN", "3", "false"};
        QTest::newRow("missing") << Obj{} << QStringList{"", "", "", "-", "false"};
        // A member of the wrong type counts as missing: 2.5 gives no id, and the string "true"
        // leaves active false.
        QTest::newRow("of other types") << Obj{{"id", 2.5},
                                               {"name", 4},
                                               {"kind", QJsonArray{}},
                                               {"restaurantId", true},
                                               {"active", "true"}}
                                        << QStringList{"", "", "", "-", "false"};
    }
    void members() {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, read);
        const Warehouse w = Warehouse::fromJson(json);
        // The "-" tells an absent restaurantId from an empty one. The outer parentheses keep the
        // commas in the braces from splitting the macro's argument.
        QCOMPARE((QStringList{w.id, w.name, w.kind, w.restaurantId.value_or(u"-"_s),
                              w.active ? u"true"_s : u"false"_s}),
                 read);
        // Holds for the wrongly typed row too: what was read as empty is still in json with its
        // original value.
        QCOMPARE(w.json, json);
    }
};

TABRO_TEST(WarehouseRecordTest)
#include "warehouse_record_test.moc"
