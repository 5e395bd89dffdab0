// The server's comparison of two recipe versions read from its object: the full object, members
// missing or of another type (read as none), numbers by their exact digits, unknown change codes
// kept.
#include "state/menu/recipe_compare_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

namespace {
// An absent value prints as "-" and a present but empty text prints as nothing, so the expected
// strings tell the two apart.
QString opt(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("-");
}
} // namespace

// Qt Test calls read() once for each row that read_data() adds, pairing the two by the _data
// suffix. Q_OBJECT in a .cpp file needs the .moc include at the end.
class RecipeCompareRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Values in a row are streamed in the order of the columns, so a new column needs a value in
    // each row.
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        // before|after|pct
        QTest::addColumn<QString>("costs");
        // item:name:change:grossBefore/grossAfter/netBefore/netAfter, one per line
        QTest::addColumn<QStringList>("lines");
        // Costs sent as text keep their trailing zero ("410.50"), and a number is written by its
        // own digits (455.25). The second line has just a gross after, so its quantities print as
        // "/5//": empty, 5, empty, empty.
        QTest::newRow("full") << QJsonObject{{"costBefore", "410.50"},
                                             {"costAfter", 455.25},
                                             {"costDeltaPct", "10.9"},
                                             {"lines", QJsonArray{QJsonObject{{"itemId", "i1"},
                                                                              {"itemName", "Говядина"},
                                                                              {"change", "CHANGED"},
                                                                              {"grossBefore", "0.150"},
                                                                              {"grossAfter", 0.2},
                                                                              {"netBefore", "0.120"},
                                                                              {"netAfter", 0.16}},
                                                                  QJsonObject{{"itemId", "i2"},
                                                                              {"itemName", "Соль"},
                                                                              {"change", "SOMETHING_NEW"},
                                                                              {"grossAfter", 5}}}}}
                              << "410.50|455.25|10.9"
                              << QStringList{"i1:Говядина:CHANGED:0.150/0.2/0.120/0.16",
                                             "i2:Соль:SOMETHING_NEW:/5//"};
        // An empty object gives three absent costs and no lines.
        QTest::newRow("missing") << QJsonObject{} << "-|-|-" << QStringList{};
        // The text "i1" inside the array is not an object and yields no line. The object beside it
        // still yields one, with each field empty: three colons, then three slashes. The numeric
        // itemId 7 also reads as empty here.
        QTest::newRow("wrong types")
            << QJsonObject{{"costBefore", true},
                           {"costAfter", QJsonArray{}},
                           {"costDeltaPct", QJsonValue()},
                           {"lines", QJsonArray{"i1", QJsonObject{{"itemId", 7},
                                                                  {"itemName", QJsonObject{}},
                                                                  {"change", false},
                                                                  {"grossBefore", true},
                                                                  {"netAfter", QJsonArray{}}}}}}
            << "-|-|-" << QStringList{":::///"};
        // A single object in place of the array is not taken as a one-line list.
        QTest::newRow("lines not a list")
            << QJsonObject{{"lines", QJsonObject{{"itemId", "i1"}}}} << "-|-|-" << QStringList{};
        // Large and small numbers keep the digits the server wrote, without an exponent.
        QTest::newRow("numbers") << QJsonObject{{"costBefore", 1e20},
                                                {"costAfter", 0.0001},
                                                {"costDeltaPct", -5}}
                                 << "100000000000000000000|0.0001|-5" << QStringList{};
    }
    void read() {
        QFETCH(QJsonObject, json);
        const RecipeComparison c = RecipeComparison::fromJson(json);
        // QTEST compares with the current row's column of that name, so the expected values need
        // no QFETCH.
        QTEST(QStringList({opt(c.costBefore), opt(c.costAfter), opt(c.costDeltaPct)}).join(u'|'), "costs");
        QStringList lines;
        // Line fields are plain texts, so a missing quantity prints as nothing, unlike the costs
        // above.
        for (const RecipeCompareLine& l : c.lines)
            lines << l.itemId + u':' + l.itemName + u':' + l.change + u':' + l.grossBefore + u'/' +
                         l.grossAfter + u'/' + l.netBefore + u'/' + l.netAfter;
        QTEST(lines, "lines");
    }
};

TABRO_TEST(RecipeCompareRecordTest)
#include "recipe_compare_record_test.moc"
