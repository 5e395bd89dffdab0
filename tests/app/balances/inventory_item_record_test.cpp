// An inventory item read from the item lists' objects: full, numbers where texts are usual,
// members missing or of another type, an unknown type kept; an item's packages and the answer
// of taking it out of use.
#include "state/stock/inventory_item_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest stores each table cell as a QVariant, so a record type used as a column has to be a
// metatype. The macro needs the complete type and must stand at global scope, outside any
// namespace. ItemActivation is not declared here because activation() compares its member
// directly, without a table.
Q_DECLARE_METATYPE(InventoryItem)
Q_DECLARE_METATYPE(ItemConversion)
Q_DECLARE_METATYPE(ItemLastReceipt)
Q_DECLARE_METATYPE(StockCategory)

class InventoryItemRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest pairs this with items() by name: it runs first, and items() then runs once for each
    // row. Renaming one without the other breaks the link.
    void items_data() {
        using Obj = QJsonObject;
        // Column names and types must match the QFETCH lines in items(), because QTest looks them
        // up by name at run time. Each row streams its values in the order of the columns: the
        // input object, then the expected record.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<InventoryItem>("read");
        // The designators have to follow the order in which the fields are declared. A field left
        // out keeps its default, so each row also checks that nothing unexpected was filled in.
        QTest::newRow("full") << Obj{{"id", "i1"},        {"name", "Мука"},        {"type", "RAW"},
                                     {"article", "M-01"}, {"category", "Сыпучие"}, {"baseUnit", "g"}}
                              << InventoryItem{.id = u"i1"_s,
                                               .name = u"Мука"_s,
                                               .type = u"RAW"_s,
                                               .article = u"M-01"_s,
                                               .category = u"Сыпучие"_s,
                                               .baseUnit = u"g"_s};
        // The id is accepted as a number when it is whole, so 42 becomes the text "42". The type
        // is carried over as written and is not matched against a fixed set.
        QTest::newRow("a whole-number id, an unknown type")
            << Obj{{"id", 42}, {"type", "EQUIPMENT"}} << InventoryItem{.id = u"42"_s, .type = u"EQUIPMENT"_s};
        // An id of 2.5 is not whole, so it is dropped, not rounded. The article takes text only:
        // 17 does not become "17", although a whole-number id would be converted.
        QTest::newRow("missing, null and of other types") << Obj{{"id", 2.5},
                                                                 {"name", QJsonArray{}},
                                                                 {"article", 17},
                                                                 {"category", QJsonValue()},
                                                                 {"baseUnit", 3}}
                                                          << InventoryItem{};
        // Quantities and costs end up as text whichever way they arrive: "-12.500" keeps its
        // trailing zeros, and the number 1500.4 becomes "1500.4". The stocks keep the order of the
        // list.
        QTest::newRow("register: full")
            << Obj{{"id", "s1"},
                   {"name", "Соус"},
                   {"type", "SEMI_FINISHED"},
                   {"category", "SAUCE"},
                   {"baseUnit", "g"},
                   {"barcode", "4870"},
                   {"code", "SF-1"},
                   {"active", true},
                   {"onHand", "-12.500"},
                   {"recipeOutputQty", 1000},
                   {"recipeCost", 1500.4},
                   {"recipeUnitCost", "1.5004"},
                   {"stocks", QJsonArray{Obj{{"warehouseName", "Кухня"}}, Obj{{"warehouseName", "Бар"}}}}}
            << InventoryItem{.id = u"s1"_s,
                             .name = u"Соус"_s,
                             .type = u"SEMI_FINISHED"_s,
                             .category = u"SAUCE"_s,
                             .baseUnit = u"g"_s,
                             .barcode = u"4870"_s,
                             .code = u"SF-1"_s,
                             .active = true,
                             .onHand = u"-12.500"_s,
                             .recipeOutputQty = u"1000"_s,
                             .recipeCost = u"1500.4"_s,
                             .recipeUnitCost = u"1.5004"_s,
                             .stocks = {{u"Кухня"_s}, {u"Бар"_s}}};
        // A truth value or an empty text is no quantity; a stock row that is no object still
        // counts as a warehouse.
        QTest::newRow("register: odd members")
            << Obj{{"barcode", true},         {"code", QJsonValue()},
                   {"active", "true"},        {"onHand", true},
                   {"recipeOutputQty", ""},   {"recipeCost", QJsonArray{1}},
                   {"recipeUnitCost", Obj{}}, {"stocks", QJsonArray{7, Obj{{"warehouseName", 3}}}}}
            << InventoryItem{.stocks = {{}, {}}};
        // The nomenclature's price members and folder: a text or a number; null, an empty text
        // or another type read as none.
        QTest::newRow("register: prices and folder")
            << Obj{{"accountingUnitCost", 0.45}, {"lastPurchasePrice", "0.6"}, {"folderId", "f-dry"}}
            << InventoryItem{
                   .accountingUnitCost = u"0.45"_s, .lastPurchasePrice = u"0.6"_s, .folderId = u"f-dry"_s};
        // The expected record is the plain default, so null and an empty text must give the same
        // result as a member that is not there at all.
        QTest::newRow("register: no prices, root folder")
            << Obj{{"accountingUnitCost", QJsonValue()}, {"lastPurchasePrice", ""}, {"folderId", ""}}
            << InventoryItem{};
        // A number is accepted for the two prices but not for the folder: 12 gives none, while
        // 0.45 in the row above is kept as "0.45".
        QTest::newRow("register: prices and folder of other types")
            << Obj{{"accountingUnitCost", true}, {"lastPurchasePrice", Obj{}}, {"folderId", 12}}
            << InventoryItem{};
        // A single warehouse object is not taken as a list of one, and the number 1 does not count
        // as true for the active flag.
        QTest::newRow("register: stocks not a list")
            << Obj{{"stocks", Obj{{"warehouseName", "Кухня"}}}, {"active", 1}} << InventoryItem{};
        // The card's members; a barcode the server wrote as a number keeps its digits.
        QTest::newRow("card: full")
            << Obj{{"id", "i7"},          {"nameKk", "Ұн"},   {"barcode", 4600000000017LL},
                   {"shelfLifeDays", 30}, {"trackLot", true}, {"trackExpiry", true},
                   {"version", 4}}
            << InventoryItem{.id = u"i7"_s,
                             .nameKk = u"Ұн"_s,
                             .barcode = u"4600000000017"_s,
                             .shelfLifeDays = 30,
                             .trackLot = true,
                             .trackExpiry = true,
                             .version = 4};
        // A shelf life of 2.5 days is neither rounded nor cut to 2. The flags take only JSON
        // booleans, so "true" and 1 both leave them at their defaults.
        QTest::newRow("card: odd members")
            << Obj{{"nameKk", 5}, {"shelfLifeDays", 2.5}, {"trackLot", "true"}, {"trackExpiry", 1}}
            << InventoryItem{};
        // Conversion goes one way: a number may become text, as the barcode does, but the text
        // "30" is not parsed into a number.
        QTest::newRow("card: shelf life as text") << Obj{{"shelfLifeDays", "30"}} << InventoryItem{};
        // Converting a double to an integer type that cannot hold it is undefined behaviour in
        // C++, so the range has to be checked before the cast. 1e300 must come back as no shelf
        // life, not as some arbitrary number.
        QTest::newRow("card: shelf life past the exact range")
            << Obj{{"shelfLifeDays", 1e300}} << InventoryItem{};
    }
    void items() {
        QFETCH(QJsonObject, json);
        QFETCH(InventoryItem, read);
        // The rows leave the json member unset, and it is filled here from the input. The record
        // is thus expected to carry its source object whole, including members whose values were
        // read as none.
        read.json = json;
        // The whole record is compared with its equality operator, so a field that the operator
        // leaves out would go untested here.
        QCOMPARE(InventoryItem::fromJson(json), read);
    }

    void conversions_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<ItemConversion>("read");
        QTest::newRow("in force, a number factor")
            << QJsonObject{{"fromUnit", "pack"}, {"factorToBase", 1000}, {"validTo", QJsonValue()}}
            << ItemConversion{.fromUnit = u"pack"_s, .factorToBase = u"1000"_s};
        // The end of validity stays the text that was sent; it is not parsed into a date or moved
        // to another time zone.
        QTest::newRow("ended, a text factor")
            << QJsonObject{{"fromUnit", "box"}, {"factorToBase", "0.25"}, {"validTo", "2026-05-01T00:00:00Z"}}
            << ItemConversion{
                   .fromUnit = u"box"_s, .factorToBase = u"0.25"_s, .validTo = u"2026-05-01T00:00:00Z"_s};
        // A factor of true is not read as 1, and a number in validTo is not turned into text,
        // although a number in factorToBase would be.
        QTest::newRow("of other types")
            << QJsonObject{{"fromUnit", 3}, {"factorToBase", true}, {"validTo", 17}} << ItemConversion{};
    }
    void conversions() {
        QFETCH(QJsonObject, json);
        QFETCH(ItemConversion, read);
        QCOMPARE(ItemConversion::fromJson(json), read);
    }

    void lastReceipts_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<ItemLastReceipt>("read");
        QTest::newRow("full") << QJsonObject{{"inputUnit", "box"},
                                             {"inputUnitPrice", "5400.00"},
                                             {"baseUnitCost", 0.45},
                                             {"supplierName", "Алма"},
                                             {"occurredAt", "2025-05-20T06:00:00Z"}}
                              << ItemLastReceipt{.inputUnit = u"box"_s,
                                                 .inputUnitPrice = u"5400.00"_s,
                                                 .baseUnitCost = u"0.45"_s,
                                                 .supplierName = u"Алма"_s,
                                                 .occurredAt = u"2025-05-20T06:00:00Z"_s};
        // The null price and the empty cost both read as none without affecting the unit beside
        // them. Supplier and time are missing altogether and keep their defaults.
        QTest::newRow("no price in the unit")
            << QJsonObject{{"inputUnit", "kg"}, {"inputUnitPrice", QJsonValue()}, {"baseUnitCost", ""}}
            << ItemLastReceipt{.inputUnit = u"kg"_s};
        // Only the two money members accept numbers. The unit, the supplier and the time must be
        // texts, so the number in occurredAt is dropped and not converted to a time.
        QTest::newRow("of other types")
            << QJsonObject{{"inputUnit", 3},
                           {"inputUnitPrice", true},
                           {"baseUnitCost", QJsonArray{}},
                           {"supplierName", 7},
                           {"occurredAt", 1716184800}}
            << ItemLastReceipt{};
    }
    void lastReceipts() {
        QFETCH(QJsonObject, json);
        QFETCH(ItemLastReceipt, read);
        QCOMPARE(ItemLastReceipt::fromJson(json), read);
    }

    void categories_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<StockCategory>("read");
        QTest::newRow("full") << QJsonObject{{"code", "DAIRY"}, {"name", "Молочка"}}
                              << StockCategory{.code = u"DAIRY"_s, .name = u"Молочка"_s};
        QTest::newRow("no name") << QJsonObject{{"code", "SEMI"}} << StockCategory{.code = u"SEMI"_s};
        // A numeric code is not converted: 4 gives the default, not "4" as an item's id would.
        QTest::newRow("of other types")
            << QJsonObject{{"code", 4}, {"name", QJsonArray{}}} << StockCategory{};
    }
    void categories() {
        QFETCH(QJsonObject, json);
        QFETCH(StockCategory, read);
        QCOMPARE(StockCategory::fromJson(json), read);
    }

    // There is one member to check, so the cases are written out without a table. Comparing with
    // std::nullopt tells an absent warning from an empty one, which a plain text comparison could
    // not do.
    void activation() {
        QCOMPARE(ItemActivation::fromJson({{"warning", "В техкартах: Соус"}}).warning,
                 u"В техкартах: Соус"_s);
        QCOMPARE(ItemActivation::fromJson({{"warning", 1}}).warning, std::nullopt);
        QCOMPARE(ItemActivation::fromJson({}).warning, std::nullopt);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it, as
// the next line does. Without that include the meta-object that QTest uses to find the slots would
// be undefined at link time.
TABRO_TEST(InventoryItemRecordTest)
#include "inventory_item_record_test.moc"
