// What the search reads of each thing it finds: full objects, members missing or of another type,
// ids sent as numbers and codes it does not know.
#include "state/common/search_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

class SearchRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documents_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<SearchDocument>("read");
        // The number 17 is expected as the text "17", and a type the app does not know stays as
        // sent. The expected record lists its values by position, so it depends on the order of
        // the fields.
        const Obj full{{"id", "d1"},
                       {"type", "SCRAP_NEW"},
                       {"docNo", 17},
                       {"supplierName", "Фермер"},
                       {"reasonName", "Порча"},
                       {"occurredAt", "2025-03-05T09:30:00Z"}};
        QTest::newRow("full, unknown type kept")
            << full << SearchDocument{u"d1"_s,    u"SCRAP_NEW"_s,
                                      u"17"_s,    Text(u"Фермер"_s),
                                      u"Порча"_s, Text(u"2025-03-05T09:30:00Z"_s),
                                      full};
        QTest::newRow("missing") << Obj{} << SearchDocument{};
        // A supplier member that is there but empty still stands for the supplier, not the reason.
        const Obj nullSupplier{
            {"supplierName", QJsonValue()}, {"reasonName", "Порча"}, {"docNo", QJsonValue()}};
        // A null number reads as an empty text just like a missing one. Only the supplier's name
        // tells a null member from an absent one.
        QTest::newRow("null supplier")
            << nullSupplier
            << SearchDocument{.supplierName = Text(u""_s), .reasonName = u"Порча"_s, .raw = nullSupplier};
        // A value is not forced into text at any price: 1.5 is no whole number and true is no
        // number, so both read as empty. The date has to be text, so a number gives none.
        const Obj odd{{"id", 1.5}, {"docNo", true}, {"occurredAt", 20250305}};
        QTest::newRow("wrong types") << odd << SearchDocument{.raw = odd};
    }
    // Compares whole records, raw object included, so a new field is covered once the record's
    // equality takes it in.
    void documents() {
        QFETCH(Obj, json);
        QFETCH(SearchDocument, read);
        QCOMPARE(SearchDocument::fromJson(json), read);
    }

    void suppliers_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<SearchSupplier>("read");
        QTest::newRow("full")
            << Obj{{"id", "s1"}, {"name", "Фермер"}, {"taxId", "123456789012"}, {"phone", "+77010000009"}}
            << SearchSupplier{u"s1"_s, u"Фермер"_s, u"123456789012"_s, Text(u"+77010000009"_s), false};
        // Only the fact of the merge is kept, not the id of the supplier it went into.
        QTest::newRow("merged") << Obj{{"id", "s2"}, {"mergedIntoId", "s1"}}
                                << SearchSupplier{.id = u"s2"_s, .merged = true};
        // A null target counts as not merged. Testing merely that the member exists would hide a
        // supplier that is still in use.
        QTest::newRow("merged into nothing") << Obj{{"mergedIntoId", QJsonValue()}} << SearchSupplier{};
        // The two members differ here: a tax id sent as the number 42 becomes the text "42", while
        // a phone sent as a number is dropped.
        QTest::newRow("phone not text")
            << Obj{{"phone", 77010000009.0}, {"taxId", 42}} << SearchSupplier{.taxId = u"42"_s};
    }
    void suppliers() {
        QFETCH(Obj, json);
        QFETCH(SearchSupplier, read);
        QCOMPARE(SearchSupplier::fromJson(json), read);
    }

    void dishes() {
        // Read as the menu reads a dish: a label sent as a number by its digits, an empty one as none.
        const SearchDish dish = SearchDish::of(Dish::fromJson(
            Obj{{"id", "p1"},
                {"name", "Плов"},
                {"nameKk", "Палау"},
                {"variants", Arr{Obj{{"id", "v1"}, {"sizeLabel", "0,5"}}, Obj{{"id", 7}, {"sizeLabel", 3}},
                                 Obj{{"id", "v3"}, {"sizeLabel", ""}}, "x"}}}));
        QCOMPARE(dish.name, u"Плов"_s);
        QCOMPARE(dish.nameKk, u"Палау"_s);
        // All four entries keep their places: the id 7 and the label 3 become text, the empty
        // label becomes none, and the plain "x", which is no object, leaves an empty size.
        QCOMPARE(dish.variants,
                 (QList<SearchDishSize>{
                     {u"v1"_s, Text(u"0,5"_s)}, {u"7"_s, Text(u"3"_s)}, {u"v3"_s, Text()}, {}}));
        // When the member is not a list at all, there are no sizes, not one empty size.
        QVERIFY(SearchDish::of(Dish::fromJson(Obj{{"variants", "x"}})).variants.isEmpty());
    }

    void itemsAndEmployees() {
        // An unknown type passes through unchanged, and the member that was not sent stays an
        // empty text.
        QCOMPARE(SearchItem::fromJson(Obj{{"id", "i1"}, {"name", "Молоко"}, {"type", "FROZEN"}}),
                 (SearchItem{u"i1"_s, u"Молоко"_s, QString(), u"FROZEN"_s}));
        // Goes through the staff record first, as SearchEmployee is built from that and not from
        // the JSON. The cases below therefore check both steps together.
        const auto employee = [](const Obj& json) {
            return SearchEmployee::of(StaffEmployee::fromJson(json));
        };
        QCOMPARE(employee(Obj{{"id", "e1"}, {"fullName", "Ая"}, {"phone", "+77010000002"}}),
                 (SearchEmployee{u"e1"_s, u"Ая"_s, Text(u"+77010000002"_s)}));
        // A name that is not text reads as empty, and a phone sent as a number as none, which
        // leaves a record equal to a default one.
        QCOMPARE(employee(Obj{{"fullName", Arr{}}, {"phone", 7701}}), SearchEmployee{});
        // An empty phone counts as no phone, unlike a supplier's empty name on a document, which
        // still counts as present.
        QCOMPARE(employee(Obj{{"id", "e2"}, {"phone", ""}}),
                 (SearchEmployee{u"e2"_s, QString(), std::nullopt}));
    }
};

TABRO_TEST(SearchRecordsTest)
#include "search_records_test.moc"
