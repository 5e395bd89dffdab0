// The item folders and the answers of folder work read from the server's objects: full, members
// missing or of another type, numbers past the exact range; and the body a folder change sends.
#include "state/stock/inventory_folder_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// The records are columns of the test tables, so addColumn and QFETCH pass them through Qt's meta
// type system. The macro has to stand outside any namespace, which is why these lines come before
// the anonymous one.
Q_DECLARE_METATYPE(InventoryFolder)
Q_DECLARE_METATYPE(FolderDeletion)
Q_DECLARE_METATYPE(ItemMove)
Q_DECLARE_METATYPE(FolderChange)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Each test compares a whole record with the expected one. A member left out of an expected
// initializer is therefore checked too: it must hold the default of its type.
class InventoryFolderRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folders_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<InventoryFolder>("read");
        // The five numbers all differ (2, 14, 3, 1, 7), so two members read from each other's keys
        // would show up as a mismatch.
        QTest::newRow("full")
            << Obj{{"id", "f-grain"},      {"parentId", "f-dry"}, {"name", "Крупы"},
                   {"nameKk", "Жармалар"}, {"sortOrder", 2},      {"itemCount", 14},
                   {"noPriceCount", 3},    {"noRecipeCount", 1},  {"path", Arr{"Бакалея", "Крупы"}},
                   {"version", 7}}
            << InventoryFolder{.id = u"f-grain"_s,
                               .parentId = u"f-dry"_s,
                               .name = u"Крупы"_s,
                               .nameKk = u"Жармалар"_s,
                               .sortOrder = 2,
                               .itemCount = 14,
                               .noPriceCount = 3,
                               .noRecipeCount = 1,
                               .path = {u"Бакалея"_s, u"Крупы"_s},
                               .version = 7};
        // QJsonValue() is a JSON null. It reads as no parent, and the members that are missing
        // altogether keep their defaults.
        QTest::newRow("top level, nothing else")
            << Obj{{"id", "f1"}, {"parentId", QJsonValue()}} << InventoryFolder{.id = u"f1"_s};
        // A whole number is accepted as an id and written out as text, 42 as "42". The 2.5 in the
        // row after this one is not, and leaves the id empty.
        QTest::newRow("a whole-number id") << Obj{{"id", 42}} << InventoryFolder{.id = u"42"_s};
        // A parent that is no text is the top level; counts that are no whole number are zero.
        QTest::newRow("of other types")
            << Obj{{"id", 2.5},         {"parentId", 5},    {"name", Arr{}},        {"nameKk", 3},
                   {"sortOrder", "2"},  {"itemCount", 1.5}, {"noPriceCount", true}, {"noRecipeCount", Obj{}},
                   {"path", "Бакалея"}, {"version", "7"}}
            << InventoryFolder{};
        // These values lie outside what a 64-bit integer can hold (about 9.2e18 either way), where
        // a plain cast from double is undefined in C++. The reader has to test the range before it
        // converts, and gives the default instead.
        QTest::newRow("past the exact range")
            << Obj{{"sortOrder", 1e300}, {"itemCount", -1e19}, {"version", 1e20}} << InventoryFolder{};
        // The number and the null are dropped without leaving gaps: four entries become two, in
        // their old order.
        QTest::newRow("path entries that are no text left out")
            << Obj{{"path", Arr{"Бакалея", 3, QJsonValue(), "Рис"}}}
            << InventoryFolder{.path = {u"Бакалея"_s, u"Рис"_s}};
    }
    void folders() {
        QFETCH(QJsonObject, json);
        QFETCH(InventoryFolder, read);
        QCOMPARE(InventoryFolder::fromJson(json), read);
    }

    void change_data() {
        QTest::addColumn<FolderChange>("change");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("renamed") << FolderChange{.name = u"Овощи"_s} << Obj{{"name", "Овощи"}};
        // parentId has three states: not set leaves the key out of the body, set to an id sends
        // that id, and set but empty sends null. Mixing up the first and the last would turn a
        // rename into a move to the top level.
        QTest::newRow("moved into a folder")
            << FolderChange{.parentId = std::optional<QString>(u"f2"_s)} << Obj{{"parentId", "f2"}};
        QTest::newRow("moved to the top level")
            << FolderChange{.parentId = std::optional<QString>()} << Obj{{"parentId", QJsonValue::Null}};
        // A change with nothing set gives an empty object, with no null members in it.
        QTest::newRow("nothing") << FolderChange{} << Obj{};
    }
    void change() {
        QFETCH(FolderChange, change);
        QFETCH(QJsonObject, body);
        QCOMPARE(change.toJson(), body);
    }

    void deletion_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<FolderDeletion>("read");
        QTest::newRow("full") << Obj{{"movedTo", "f-dry"},
                                     {"movedItemIds", Arr{"i1", "i2"}},
                                     {"movedFolderIds", Arr{"f3"}}}
                              << FolderDeletion{.movedTo = u"f-dry"_s,
                                                .movedItemIds = {u"i1"_s, u"i2"_s},
                                                .movedFolderIds = {u"f3"_s}};
        QTest::newRow("nothing moved") << Obj{{"movedTo", QJsonValue()}} << FolderDeletion{};
        // A single text where a list is expected is not taken as a list of one, so "i1" is lost.
        // Inside a real list only the wrong entry goes: 7 is dropped and "f3" stays. Unlike a
        // folder's own id, a number here is not turned into text.
        QTest::newRow("of other types")
            << Obj{{"movedTo", 4}, {"movedItemIds", "i1"}, {"movedFolderIds", Arr{7, "f3"}}}
            << FolderDeletion{.movedFolderIds = {u"f3"_s}};
    }
    void deletion() {
        QFETCH(QJsonObject, json);
        QFETCH(FolderDeletion, read);
        QCOMPARE(FolderDeletion::fromJson(json), read);
    }

    void moves_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<ItemMove>("read");
        QTest::newRow("full") << Obj{{"itemId", "i1"}, {"fromFolderId", "f-dry"}}
                              << ItemMove{.itemId = u"i1"_s, .fromFolderId = u"f-dry"_s};
        // Null means the item lay outside all folders, and fromFolderId stays empty. The row below
        // shows that a value of a wrong type reads the same way.
        QTest::newRow("from the root")
            << Obj{{"itemId", "i1"}, {"fromFolderId", QJsonValue()}} << ItemMove{.itemId = u"i1"_s};
        QTest::newRow("of other types") << Obj{{"itemId", Arr{}}, {"fromFolderId", 3}} << ItemMove{};
    }
    void moves() {
        QFETCH(QJsonObject, json);
        QFETCH(ItemMove, read);
        QCOMPARE(ItemMove::fromJson(json), read);
    }
};

TABRO_TEST(InventoryFolderRecordsTest)
#include "inventory_folder_records_test.moc"
