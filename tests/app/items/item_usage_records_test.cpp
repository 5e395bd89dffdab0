// Where an item is used, the replacement preview and its result read from the server's objects:
// full objects, members missing or of another type (read as none), counts out of range or not
// whole, codes kept as they came; which changes are blocked; how many new versions were made.
#include "state/stock/item_usage_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// The members of a version that were read, as one text: absent ones as "-".
QString readOf(const ItemUsageVersion& v) {
    // An optional that is absent shows as "-", while a plain text that was not read shows as
    // nothing between two bars, so a row can tell the two apart.
    const auto opt = [](const std::optional<QString>& text) { return text ? *text : u"-"_s; };
    // The order here is the order every expected text must follow: eight places, seven bars. The
    // moment is turned to UTC first, so midnight at +05:00 on 1 March prints as 19:00 on 28
    // February, whatever the time zone of the machine.
    return QStringList{
        v.versionId,      v.versionNo,
        v.status,         v.scopeType,
        opt(v.scopeName), v.effectiveFrom ? v.effectiveFrom->toUTC().toString(Qt::ISODate) : u"-"_s,
        opt(v.grossQty),  v.current ? u"current"_s : u"old"_s}
        .join(u'|');
}
} // namespace

// Each case builds its JSON in place, so no server or window is needed. Qt Test runs a slot once
// for every row of the slot with the same name ending in _data.
class ItemUsageRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versions_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("read");
        // The version number comes as a JSON number and is read as text, while the quantity comes
        // as text and keeps its last zero: 1500.250 does not become 1500.25.
        QTest::newRow("full") << Obj{{"versionId", "v1"},      {"versionNo", 3},
                                     {"status", "ACTIVE"},     {"scopeType", "RESTAURANT"},
                                     {"scopeName", "Абая"},    {"effectiveFrom", "2025-03-01T00:00:00+05:00"},
                                     {"grossQty", "1500.250"}, {"current", true}}
                              << u"v1|3|ACTIVE|RESTAURANT|Абая|2025-02-28T19:00:00Z|1500.250|current"_s;
        // The four plain texts are empty and the three optionals are absent; a version with no
        // "current" member counts as an old one.
        QTest::newRow("empty") << Obj{} << u"||||-|-|-|old"_s;
        // An id of 77 reads as "77" and a quantity of 0.125 as "0.125": numbers are accepted for
        // these members and written out without loss.
        QTest::newRow("numbers as their digits")
            << Obj{{"versionId", 77}, {"versionNo", "2a"}, {"grossQty", 0.125}} << u"77|2a|||-|-|0.125|old"_s;
        // Not every number will do: 1.5 is no id because it is not whole, and a status or scope
        // name given as a number is dropped. The text "true" does not make a version current, only
        // the JSON boolean does.
        QTest::newRow("wrong types are none")
            << Obj{{"versionId", 1.5}, {"versionNo", true},        {"status", 1},       {"scopeType", Arr{}},
                   {"scopeName", 5},   {"effectiveFrom", "вчера"}, {"grossQty", false}, {"current", "true"}}
            << u"||||-|-|-|old"_s;
        QTest::newRow("unknown codes kept")
            << Obj{{"status", "ARCHIVED"}, {"scopeType", "PLANET"}} << u"||ARCHIVED|PLANET|-|-|-|old"_s;
    }
    void versions() {
        QFETCH(Obj, json);
        QFETCH(QString, read);
        QCOMPARE(readOf(ItemUsageVersion::fromJson(json)), read);
    }

    // The stray "x" among the versions and the stray 4 among the recipes are there on purpose: an
    // entry that is no object still takes its place in the list, as an empty record.
    void usage() {
        const ItemUsage usage =
            ItemUsage::fromJson(Obj{{"baseUnit", "g"},
                                    {"modifiers", 2},
                                    {"packaging", 0},
                                    {"recipes", Arr{Obj{{"recipeId", "r1"},
                                                        {"name", "Плов"},
                                                        {"kind", "DISH"},
                                                        {"versions", Arr{Obj{{"versionId", "v1"}}, "x"}}},
                                                    Obj{{"recipeId", 9}, {"kind", "SEMI"}}, 4}}});
        QCOMPARE(usage.baseUnit, u"g"_s);
        QCOMPARE(usage.modifiers, qint64(2));
        // Two objects and the number 4 give three recipes, so positions in the list match
        // positions in the server's array.
        QCOMPARE(usage.recipes.size(), 3);
        QVERIFY(usage.recipes[0].dish());
        QCOMPARE(usage.recipes[0].versions.size(), 2);
        QCOMPARE(usage.recipes[1].recipeId, u"9"_s);
        QVERIFY(!usage.recipes[1].dish());
        // The recipe made from the number 4 has an empty list of versions, so code that walks the
        // versions needs no special case for it.
        QVERIFY(usage.recipes[2].versions.isEmpty());
    }

    // A count that is no whole number within 64 bits reads as none used.
    void counts_data() {
        QTest::addColumn<QJsonValue>("count");
        QTest::addColumn<qint64>("read");
        QTest::newRow("whole") << QJsonValue(5) << qint64(5);
        // The largest 64-bit number has no exact double: on the way through one it would round up
        // to 2^63, which no longer fits. This row holds the reading to whole-number access.
        QTest::newRow("largest") << QJsonValue(qint64(9223372036854775807LL))
                                 << qint64(9223372036854775807LL);
        // A count too large is not cut down to the largest value, it becomes 0.
        QTest::newRow("out of range") << QJsonValue(1e30) << qint64(0);
        QTest::newRow("fraction") << QJsonValue(2.5) << qint64(0);
        QTest::newRow("text") << QJsonValue("3") << qint64(0);
        // Putting an undefined value into a QJsonObject leaves the key out, so this row tests a
        // member that is missing, not one that is null.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(0);
    }
    void counts() {
        QFETCH(QJsonValue, count);
        QFETCH(qint64, read);
        const ItemUsage usage = ItemUsage::fromJson(Obj{{"modifiers", count}, {"packaging", count}});
        QCOMPARE(usage.modifiers, read);
        QCOMPARE(usage.packaging, read);
    }

    // Only a change with a reason, of whatever form, is blocked; a null reason blocks nothing.
    void preview() {
        // The four changes cover the forms of "blocked": missing, a text, null and a number. The
        // first and third can be done, the second and fourth cannot.
        const ItemReplacePreview preview = ItemReplacePreview::fromJson(
            Obj{{"replacementItemId", 42},
                {"replacementName", "Рис"},
                {"changes", Arr{Obj{{"versionId", "v1"},
                                    {"name", "Плов"},
                                    {"versionNo", 2},
                                    {"scopeType", "CITY"},
                                    {"scopeName", "Алматы"}},
                                Obj{{"versionId", "v2"}, {"blocked", "Идёт проверка"}},
                                Obj{{"versionId", "v3"}, {"blocked", QJsonValue()}},
                                Obj{{"versionId", "v4"}, {"blocked", 7}}}}});
        QCOMPARE(preview.replacementItemId, u"42"_s);
        QCOMPARE(preview.replacementName, u"Рис"_s);
        const ItemReplaceChange& first = preview.changes[0];
        QCOMPARE(first.versionNo, u"2"_s);
        QCOMPARE(first.scopeName, std::optional(u"Алматы"_s));
        QStringList doable, blocked;
        for (const ItemReplaceChange& c : preview.doable())
            doable << c.versionId;
        // The "?" would appear if a change without a reason came into the blocked list, so the
        // comparison below would show it.
        for (const ItemReplaceChange& c : preview.blockedChanges())
            blocked << c.versionId + u'=' + c.blocked.value_or(u"?"_s);
        QCOMPARE(doable, (QStringList{"v1", "v3"}));
        // The number 7 blocks v4 and is kept as the text "7", so there is a reason to show even
        // when its form is unexpected.
        QCOMPARE(blocked, (QStringList{u"v2=Идёт проверка"_s, u"v4=7"_s}));
        QVERIFY(ItemReplacePreview::fromJson(Obj{{"changes", "x"}}).changes.isEmpty());
    }

    void result() {
        // Only entries with a usable newVersionId count: "n1" and 5 do, while the object without
        // one, the null and the "x" do not. Five entries therefore give 2.
        const ItemReplaceResult made = ItemReplaceResult::fromJson(
            Obj{{"effectiveFrom", "2025-03-02T00:00:00Z"},
                {"changes", Arr{Obj{{"newVersionId", "n1"}}, Obj{{"newVersionId", 5}},
                                Obj{{"versionId", "v3"}}, Obj{{"newVersionId", QJsonValue()}}, "x"}}});
        QCOMPARE(made.newVersions, 2);
        QCOMPARE(made.effectiveFrom,
                 std::optional(QDateTime(QDate(2025, 3, 2), QTime(0, 0), QTimeZone::utc())));
        // With no "changes" at all the count is 0, and a number in place of the moment reads as no
        // moment.
        const ItemReplaceResult none = ItemReplaceResult::fromJson(Obj{{"effectiveFrom", 5}});
        QCOMPARE(none.newVersions, 0);
        QVERIFY(!none.effectiveFrom);
    }
};

TABRO_TEST(ItemUsageRecordsTest)
#include "item_usage_records_test.moc"
