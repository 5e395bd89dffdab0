// The reference a page or window opened by reference is built again from: read from what an
// area stored (members missing or of another type read as none) and written back the same way.
#include "state/common/page_ref.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks that a PageRef comes through JSON in both directions, with two data-driven tests. The
// fromJson rows compare the whole struct, so a member read where it should have been refused shows
// up as well as one that was lost. The toJson rows compare the written object and then read it
// back. The metatype declaration is what lets QTest keep a PageRef in a data column and QFETCH
// take it out again.
Q_DECLARE_METATYPE(PageRef)

class PageRefTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromJson_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<PageRef>("expected");
        QTest::newRow("full") << QJsonObject{{"id", "d1"},     {"name", "ТОО Арман"}, {"title", "Недостача"},
                                             {"userId", "u7"}, {"itemId", "i3"},      {"versionId", "v2"}}
                              << PageRef{.id = u"d1"_s,
                                         .name = u"ТОО Арман"_s,
                                         .title = u"Недостача"_s,
                                         .userId = u"u7"_s,
                                         .itemId = u"i3"_s,
                                         .versionId = u"v2"_s};
        QTest::newRow("empty") << QJsonObject{} << PageRef{};
        // Ids the server gave as whole numbers read as their digits, as a problem's id may be.
        QTest::newRow("whole-number ids")
            << QJsonObject{{"id", 42}, {"userId", 9007199254740993LL}, {"itemId", 0}}
            << PageRef{.id = u"42"_s, .userId = u"9007199254740993"_s, .itemId = u"0"_s};
        // The versionId 3 is refused though a whole number is taken for id, userId and itemId, so
        // digits are read for those three and not for the version or the name. The id 1.5 fails
        // because it is not whole.
        QTest::newRow("wrong types read as none") << QJsonObject{{"id", 1.5},
                                                                 {"name", 7},
                                                                 {"title", QJsonArray{"x"}},
                                                                 {"userId", true},
                                                                 {"itemId", QJsonObject{}},
                                                                 {"versionId", 3}}
                                                  << PageRef{};
        // 1e300 has no fraction, so a test for wholeness alone would let it through; it does not
        // fit a 64-bit integer and must read as none.
        QTest::newRow("id out of range") << QJsonObject{{"id", 1e300}} << PageRef{};
        // An explicit null counts the same as a missing member and does not spoil the itemId
        // beside it.
        QTest::newRow("null version")
            << QJsonObject{{"itemId", "i1"}, {"versionId", QJsonValue::Null}} << PageRef{.itemId = u"i1"_s};
    }
    void fromJson() {
        QFETCH(QJsonObject, json);
        QFETCH(PageRef, expected);
        QCOMPARE(PageRef::fromJson(json), expected);
    }

    // Empty members are left out of the object, not written as empty strings, so the expected
    // objects hold just the members that were set.
    void toJson_data() {
        QTest::addColumn<PageRef>("ref");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("problem") << PageRef{.id = u"p1"_s, .title = u"Касса"_s}
                                 << QJsonObject{{"id", "p1"}, {"title", "Касса"}};
        QTest::newRow("supplier") << PageRef{.id = u"s1"_s, .name = u"Арман"_s}
                                  << QJsonObject{{"id", "s1"}, {"name", "Арман"}};
        QTest::newRow("courier") << PageRef{.userId = u"u7"_s} << QJsonObject{{"userId", "u7"}};
        QTest::newRow("semi-finished item, no version")
            << PageRef{.itemId = u"i3"_s} << QJsonObject{{"itemId", "i3"}};
        QTest::newRow("semi-finished item with version")
            << PageRef{.itemId = u"i3"_s, .versionId = u"v1"_s}
            << QJsonObject{{"itemId", "i3"}, {"versionId", "v1"}};
        QTest::newRow("nothing set") << PageRef{} << QJsonObject{};
    }
    void toJson() {
        QFETCH(PageRef, ref);
        QFETCH(QJsonObject, expected);
        QCOMPARE(ref.toJson(), expected);
        // The round trip catches a member name spelt differently in the writer and the reader.
        QCOMPARE(PageRef::fromJson(ref.toJson()), ref);
    }
};

TABRO_TEST(PageRefTest)
#include "page_ref_test.moc"
