// Category changes by cash operation type, read from the server's answer: a full item, missing
// members, members of another type and counts out of range.
#include "state/finance/cash_type_change_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
} // namespace

Q_DECLARE_METATYPE(CashTypeChange)

class CashTypeChangeRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<CashTypeChange>("change");
        QTest::newRow("full")
            << Obj{{"typeId", "t1"},
                   {"typeName", "Хозрасходы"},
                   {"changed", 3},
                   {"operations", 10},
                   {"categories", QJsonArray{Obj{{"name", "Такси"}, {"count", 2}}, Obj{{"name", "Мыло"}, {"count", 1}}}},
                   {"suggestion", Obj{{"categoryId", "c1"}, {"categoryName", "Такси"}, {"count", 2}}}}
            << CashTypeChange{.typeId = u"t1"_s,
                              .typeName = u"Хозрасходы"_s,
                              .changed = 3,
                              .operations = 10,
                              .categories = {{.name = u"Такси"_s, .count = 2}, {.name = u"Мыло"_s, .count = 1}},
                              .suggestion = CashTypeSuggestion{
                                  .categoryId = u"c1"_s, .categoryName = u"Такси"_s, .count = 2}};
        QTest::newRow("missing") << Obj{} << CashTypeChange{};
        // A suggestion that came as a map is offered even with no members; an entry that is no
        // map keeps its place as an empty one.
        QTest::newRow("null and empty") << Obj{{"categories", QJsonArray{5}}, {"suggestion", Obj{}}}
                                        << CashTypeChange{.categories = {{}}, .suggestion = CashTypeSuggestion{}};
        QTest::newRow("another type") << Obj{{"typeId", 7},
                                             {"typeName", true},
                                             {"changed", "3"},
                                             {"operations", 2.5},
                                             {"categories", Obj{}},
                                             {"suggestion", "Такси"}}
                                      << CashTypeChange{};
        // Counts past int stop at its end instead of wrapping into a negative "no change".
        QTest::newRow("out of range") << Obj{{"changed", 1e12}, {"operations", -1e12}, {"suggestion", Obj{{"count", 1e30}}}}
                                      << CashTypeChange{.changed = std::numeric_limits<int>::max(),
                                                        .operations = std::numeric_limits<int>::min(),
                                                        .suggestion = CashTypeSuggestion{}};
    }
    void reads() {
        QFETCH(Obj, json);
        QFETCH(CashTypeChange, change);
        QCOMPARE(CashTypeChange::fromJson(json), change);
    }

    void theListKeepsTheServersOrder() {
        const CashTypeChangeList list = CashTypeChangeList::fromJson(
            {{"items", QJsonArray{Obj{{"typeId", "b"}}, "x", Obj{{"typeId", "a"}}}}});
        QCOMPARE(list.items.size(), 3);
        QCOMPARE(list.items[0].typeId, u"b"_s);
        QCOMPARE(list.items[2].typeId, u"a"_s);
        QVERIFY(CashTypeChangeList::fromJson({{"items", "none"}}).items.isEmpty());
    }
};

TABRO_TEST(CashTypeChangeRecordsTest)
#include "cash_type_change_records_test.moc"
