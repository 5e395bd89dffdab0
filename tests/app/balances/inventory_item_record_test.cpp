// An inventory item read from the item lists' objects: full, numbers where texts are usual,
// members missing or of another type, an unknown type kept.
#include "state/inventory_item_record.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(InventoryItem)

class InventoryItemRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void items_data() {
        using Obj = QJsonObject;
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<InventoryItem>("read");
        QTest::newRow("full") << Obj{{"id", "i1"},        {"name", "Мука"},        {"type", "RAW"},
                                     {"article", "M-01"}, {"category", "Сыпучие"}, {"baseUnit", "g"}}
                              << InventoryItem{.id = u"i1"_s,
                                               .name = u"Мука"_s,
                                               .type = u"RAW"_s,
                                               .article = u"M-01"_s,
                                               .category = u"Сыпучие"_s,
                                               .baseUnit = u"g"_s};
        QTest::newRow("a whole-number id, an unknown type")
            << Obj{{"id", 42}, {"type", "EQUIPMENT"}} << InventoryItem{.id = u"42"_s, .type = u"EQUIPMENT"_s};
        QTest::newRow("missing, null and of other types") << Obj{{"id", 2.5},
                                                                 {"name", QJsonArray{}},
                                                                 {"article", 17},
                                                                 {"category", QJsonValue()},
                                                                 {"baseUnit", 3}}
                                                          << InventoryItem{};
    }
    void items() {
        QFETCH(QJsonObject, json);
        QFETCH(InventoryItem, read);
        QCOMPARE(InventoryItem::fromJson(json), read);
    }
};

TABRO_TEST(InventoryItemRecordTest)
#include "inventory_item_record_test.moc"
