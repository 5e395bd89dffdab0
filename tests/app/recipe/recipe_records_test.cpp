// The recipe, its versions and lines, a version's cost, the recalculation preview, the approval
// answer and the chef's checks read from their objects: the full object, members missing or of
// another type (read as none), numbers out of range, unknown codes kept; and the line a save
// sends back.
#include "state/menu/recipe_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// The opt overloads print an absent value as "-", so it stays distinct from an empty text, a zero
// or false in the joined strings.
QString opt(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("-");
}
QString opt(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}
// Three outcomes: "true", "false" and "-" for a value that was not given.
QString opt(const std::optional<bool>& truth) {
    return truth ? (*truth ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("-");
}
// Converted to UTC so that the result does not depend on the offset sent or the machine's time
// zone: 10:00+05:00 prints as 05:00Z. Qt::ISODate also leaves out the milliseconds.
QString opt(const std::optional<QDateTime>& at) {
    return at ? at->toUTC().toString(Qt::ISODate) : QStringLiteral("-");
}

} // namespace

// Each reader has a _data slot with the rows and a slot of the same name that runs once per row.
// Fields are joined with "|" into one text, so a single comparison covers them all, and their
// order must match the format noted above the column.
class RecipeRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void version_data() {
        QTest::addColumn<Obj>("json");
        // id|recipe|no|version|status|scope|city|branch|source|from|to|author|approver|approvedAt|reason|output
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("lines");
        // The text "odd" among the lines is skipped, which leaves two. A null cityId reads as
        // absent, and the quantity and unit share the last field as "0.35 kg".
        QTest::newRow("full")
            << Obj{{"id", "v2"},
                   {"recipeId", "rc1"},
                   {"versionNo", 2},
                   {"version", 7},
                   {"status", "ACTIVE"},
                   {"scopeType", "RESTAURANT"},
                   {"cityId", QJsonValue()},
                   {"restaurantId", "r1"},
                   {"sourceVersionId", "v1"},
                   {"effectiveFrom", "2024-03-14T19:00:00.000Z"},
                   {"effectiveTo", "2024-04-01T10:00:00+05:00"},
                   {"authorName", "Айгуль"},
                   {"approverName", "Ерлан"},
                   {"approvedAt", "2024-03-14T18:00:00Z"},
                   {"changeReason", "Новая закладка"},
                   {"outputQty", 0.35},
                   {"outputUnit", "kg"},
                   {"lines", Arr{Obj{{"itemId", "i1"}}, "odd", Obj{{"itemId", "i2"}}}}}
            << "v2|rc1|2|7|ACTIVE|RESTAURANT|-|r1|v1|2024-03-14T19:00:00Z|2024-04-01T05:00:00Z|"
               "Айгуль|Ерлан|2024-03-14T18:00:00Z|Новая закладка|0.35 kg"
            << 2;
        // The id, status and level are plain texts and print as nothing, while the optional
        // members print "-". The space at the end is the one between an empty quantity and an
        // empty unit.
        QTest::newRow("missing") << Obj{} << "|-|-|-|||-|-|-|-|-|-|-|-|-| " << 0;
        // Nothing is converted here: the text "2" is not a version number, 1.5 is not a whole one,
        // and the number 20240301 is not a date. An empty sourceVersionId counts as absent, and an
        // object in place of the lines array gives no lines.
        QTest::newRow("wrong types") << Obj{{"id", 5},
                                            {"versionNo", "2"},
                                            {"version", 1.5},
                                            {"status", true},
                                            {"sourceVersionId", ""},
                                            {"effectiveFrom", "вчера"},
                                            {"effectiveTo", 20240301},
                                            {"authorName", 3},
                                            {"changeReason", Arr{}},
                                            {"outputQty", true},
                                            {"lines", Obj{{"itemId", "i1"}}}}
                                     << "|-|-|-|||-|-|-|-|-|-|-|-|-| " << 0;
        // Both numbers lie outside a qint64, whose limits are about 9.22e18 either way, so they
        // read as absent instead of being cut to a limit. The unknown status and level stay as
        // sent.
        QTest::newRow("numbers out of range and unknown codes")
            << Obj{{"id", "v9"},
                   {"versionNo", 1e20},
                   {"version", -1e19},
                   {"status", "FROZEN"},
                   {"scopeType", "REGION"}}
            << "v9|-|-|-|FROZEN|REGION|-|-|-|-|-|-|-|-|-| " << 0;
    }
    void version() {
        QFETCH(Obj, json);
        const RecipeVersion v = RecipeVersion::fromJson(json);
        QTEST(QStringList({v.id, opt(v.recipeId), opt(v.versionNo), opt(v.version), v.status, v.scopeType,
                           opt(v.cityId), opt(v.restaurantId), opt(v.sourceVersionId), opt(v.effectiveFrom),
                           opt(v.effectiveTo), opt(v.authorName), opt(v.approverName), opt(v.approvedAt),
                           opt(v.changeReason), v.outputQty + u' ' + v.outputUnit})
                  .join(u'|'),
              "read");
        QTEST(int(v.lines.size()), "lines");
        // number() is the version number as text, and empty, not "-" or "0", when there is none.
        QCOMPARE(v.number(), v.versionNo ? QString::number(*v.versionNo) : QString());
        // The source object is kept whole, so even members that could not be read remain in raw.
        QCOMPARE(v.raw, json);
    }

    // Two versions are on the same level when their scope type, city and branch agree.
    void sameLevel_data() {
        QTest::addColumn<Obj>("a");
        QTest::addColumn<Obj>("b");
        QTest::addColumn<bool>("same");
        // A missing city and a null one are the same level, so the way the server writes "no city"
        // does not matter.
        QTest::newRow("network, city missing or null")
            << Obj{{"scopeType", "NETWORK"}} << Obj{{"scopeType", "NETWORK"}, {"cityId", QJsonValue()}}
            << true;
        QTest::newRow("another branch") << Obj{{"scopeType", "RESTAURANT"}, {"restaurantId", "r1"}}
                                        << Obj{{"scopeType", "RESTAURANT"}, {"restaurantId", "r2"}} << false;
        // An absent city does not stand for any city: c1 against none is a different level.
        QTest::newRow("a city against none")
            << Obj{{"scopeType", "CITY"}, {"cityId", "c1"}} << Obj{{"scopeType", "CITY"}} << false;
        // An odd level is compared as it came, not as none.
        QTest::newRow("a number against a text") << Obj{{"cityId", 1}} << Obj{{"cityId", "1"}} << false;
    }
    void sameLevel() {
        QFETCH(Obj, a);
        QFETCH(Obj, b);
        // Both sides go through fromJson(), so the comparison is tested on versions as they are
        // really read.
        QTEST(RecipeVersion::fromJson(a).sameLevel(RecipeVersion::fromJson(b)), "same");
    }

    // A read line and what a save sends back for it when it was not touched.
    void line_data() {
        QTest::addColumn<Obj>("json");
        // item|name|type|unit|gross|net|inputQty|inputUnit|factor
        QTest::addColumn<QString>("read");
        // The entire sent object is compared, so a key too many fails a row just as a missing one
        // does.
        QTest::addColumn<Obj>("sent");
        // With inputQty null the save falls back to the normalised gross in the base unit, "120"
        // and "g". The net of 100 differs from it and is sent as netQty. The name, type and
        // conversion factor are read but not sent back.
        QTest::newRow("full") << Obj{{"itemId", "i1"},           {"itemName", "Мука"},
                                     {"itemType", "RAW"},        {"baseUnit", "g"},
                                     {"grossQtyNorm", "120"},    {"netQtyNorm", 100},
                                     {"inputQty", QJsonValue()}, {"conversionFactor", "240"},
                                     {"massGainModel", true},    {"lossType", "BOIL"},
                                     {"excludable", true},       {"costInclusion", "PACKAGING"},
                                     {"stationId", "st1"},       {"note", "просеять"}}
                              << "i1|Мука|RAW|g|120|100|-|-|240"
                              << Obj{{"itemId", "i1"},        {"qty", "120"},
                                     {"unit", "g"},           {"netQty", "100"},
                                     {"massGainModel", true}, {"lossType", "BOIL"},
                                     {"excludable", true},    {"costInclusion", "PACKAGING"},
                                     {"stationId", "st1"},    {"note", "просеять"}};
        // The item, quantity and unit are sent even when empty, and the flags and codes get their
        // defaults. The net, station and note are left out instead of being sent empty.
        QTest::newRow("missing: the defaults are sent")
            << Obj{} << "||||||-|-|-"
            << Obj{{"itemId", ""},           {"qty", ""},          {"unit", ""},
                   {"massGainModel", false}, {"lossType", "NONE"}, {"excludable", false},
                   {"costInclusion", "FOOD"}};
        // A numeric itemId becomes the text "4", unlike the version's id, where a number reads as
        // empty. The flags accept real booleans only, so "yes" and 1 both give false. A number as
        // lossType and a null costInclusion fall back to NONE and FOOD.
        QTest::newRow("wrong types: read as none, the defaults sent")
            << Obj{{"itemId", 4},
                   {"itemName", Arr{}},
                   {"baseUnit", true},
                   {"grossQtyNorm", true},
                   {"netQtyNorm", Obj{}},
                   {"inputQty", false},
                   {"massGainModel", "yes"},
                   {"lossType", 3},
                   {"excludable", 1},
                   {"costInclusion", QJsonValue()},
                   {"stationId", Arr{}},
                   {"note", false}}
            << "4||||||-|-|-" << Obj{{"itemId", "4"},          {"qty", ""},          {"unit", ""},
                                     {"massGainModel", false}, {"lossType", "NONE"}, {"excludable", false},
                                     {"costInclusion", "FOOD"}};
        // A quantity in the kitchen unit wins over the normalised one: 0.5 cup is sent, not
        // 0.0000001 ml. Gross and net are equal, so there is no netQty. The number 1e-7 is written
        // out without an exponent, and the numeric station 12 is sent as text.
        QTest::newRow("kitchen unit and numbers by their digits")
            << Obj{{"itemId", "i2"},  {"baseUnit", "ml"},   {"grossQtyNorm", 1e-7}, {"netQtyNorm", 1e-7},
                   {"inputQty", 0.5}, {"inputUnit", "cup"}, {"stationId", 12}}
            << "i2|||ml|0.0000001|0.0000001|0.5|cup|-"
            << Obj{{"itemId", "i2"},          {"qty", "0.5"},       {"unit", "cup"},
                   {"massGainModel", false},  {"lossType", "NONE"}, {"excludable", false},
                   {"costInclusion", "FOOD"}, {"stationId", "12"}};
    }
    void line() {
        QFETCH(Obj, json);
        const RecipeVersionLine l = RecipeVersionLine::fromJson(json);
        // The first six fields are plain texts and print as nothing when absent; the last three
        // are optional and print "-".
        QTEST(QStringList({l.itemId, l.itemName, l.itemType, l.baseUnit, l.grossQtyNorm, l.netQtyNorm,
                           opt(l.inputQty), opt(l.inputUnit), opt(l.conversionFactor)})
                  .join(u'|'),
              "read");
        // Nothing is edited between reading and input(), so this checks that opening and saving a
        // recipe keeps its lines.
        QTEST(l.input().toJson(), "sent");
    }

    void cost_data() {
        QTest::addColumn<Obj>("json");
        // food|packaging|unit|complete|at
        QTest::addColumn<QString>("read");
        // item:source:amount:unitCost:unit, one per line
        QTest::addColumn<QStringList>("lines");
        // Amounts may come as text or as numbers, and both end up as text. The second line has no
        // amount or unit cost, which print "-", while its missing base unit is a plain text and
        // prints as nothing.
        QTest::newRow("full") << Obj{{"foodCost", "410.505"},
                                     {"packagingCost", 12},
                                     {"unitCost", 422.5},
                                     {"complete", false},
                                     {"at", "2024-03-04T21:30:00Z"},
                                     {"lines", Arr{Obj{{"itemId", "i1"},
                                                       {"source", "RECIPE"},
                                                       {"amount", "40.1"},
                                                       {"unitCost", 0.334},
                                                       {"baseUnit", "g"}},
                                                   Obj{{"itemId", "p1"}, {"source", "PACKAGING_RULE"}}}}}
                              << "410.505|12|422.5|false|2024-03-04T21:30:00Z"
                              << QStringList{"i1:RECIPE:40.1:0.334:g", "p1:PACKAGING_RULE:-:-:"};
        // A missing "complete" stays unknown and must not turn into false, which would say that
        // the cost is incomplete.
        QTest::newRow("missing") << Obj{} << "-|-|-|-|-" << QStringList{};
        // The text "false" is not a boolean and a numeric "at" is not a date, so both are absent.
        // Of the lines, the 7 is skipped, and the object gives a line with an empty item, source
        // and unit.
        QTest::newRow("wrong types")
            << Obj{{"foodCost", true},
                   {"unitCost", Arr{}},
                   {"complete", "false"},
                   {"at", 1709587800},
                   {"lines", Arr{7, Obj{{"itemId", 3}, {"source", false}, {"amount", Obj{}}}}}}
            << "-|-|-|-|-" << QStringList{"::-:-:"};
        // The text has 22 digits, more than a double can hold, so it has to pass through unparsed.
        // The number 1e20 is written out in full, not as "1e+20".
        QTest::newRow("large amounts keep their digits")
            << Obj{{"foodCost", 1e20}, {"unitCost", "99999999999999999999.99"}}
            << "100000000000000000000|-|99999999999999999999.99|-|-" << QStringList{};
    }
    void cost() {
        QFETCH(Obj, json);
        const RecipeCost c = RecipeCost::fromJson(json);
        QTEST(
            QStringList({opt(c.foodCost), opt(c.packagingCost), opt(c.unitCost), opt(c.complete), opt(c.at)})
                .join(u'|'),
            "read");
        QStringList lines;
        // The line's amount and unit cost are optional, the other three are plain texts; this
        // decides whether a gap prints as "-" or as nothing.
        for (const RecipeCostLine& l : c.lines)
            lines << QStringList{l.itemId, l.source, opt(l.amount), opt(l.unitCost), l.baseUnit}.join(u':');
        QTEST(lines, "lines");
    }

    // The small answers: the recalculation preview, the approval, a chef's check, a recipe.
    void answers_data() {
        // The kind selects the reader in answers(), and with it the meaning and number of the
        // fields in "read".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("preview full")
            << "preview"
            << Obj{{"sales", 12}, {"withoutRecipe", 2}, {"costBefore", "100"}, {"costAfter", 120.5}}
            << "12|2|100|120.5";
        QTest::newRow("preview missing") << "preview" << Obj{} << "-|-|-|-";
        // Counts must be numbers: the text "12" is absent, and so is 1e19, which is beyond a
        // qint64. Costs may be text, but not a boolean.
        QTest::newRow("preview wrong types and out of range")
            << "preview" << Obj{{"sales", "12"}, {"withoutRecipe", 1e19}, {"costBefore", true}} << "-|-|-|-";
        // The count is taken from inside the "recalc" object; the next row has a text there, which
        // gives none.
        QTest::newRow("approval with a recalculation")
            << "approval" << Obj{{"recalc", Obj{{"sales", 40}}}} << "40";
        QTest::newRow("approval without") << "approval" << Obj{{"recalc", "done"}} << "-";
        QTest::newRow("flag full") << "flag"
                                   << Obj{{"id", "f1"},
                                          {"message", "Проверьте выход"},
                                          {"lineSequence", 3},
                                          {"recipeVersionId", "v2"},
                                          {"productVariantId", "pv1"},
                                          {"targetName", "Плов 300 г"},
                                          {"product", "Рис"},
                                          {"resolution", "Поправили выход"},
                                          {"versionNo", 4},
                                          {"versionStatus", "ON_REVIEW"}}
                                   << "f1|Проверьте выход|3|v2|pv1|-|Плов 300 г|Рис|Поправили выход|4|ON_REVIEW";
        // The message 42 is taken as text. A missing targetName prints as the word "null", not as
        // "-" or nothing, because that is the text the field itself holds.
        QTest::newRow("flag of the whole recipe of an item")
            << "flag"
            << Obj{{"id", "f2"}, {"message", 42}, {"outputItemId", "i1"}, {"versionStatus", "SOMEDAY"}}
            << "f2|42|-|-|-|i1|null|-|-|-|SOMEDAY";
        // The members differ in what they accept. A boolean passes as the message but not as an
        // id; the number 9 passes as recipeVersionId but 7 does not pass as the flag's own id; the
        // product takes the number 12, while the resolution refuses 5. The text "4" is not a
        // version number.
        QTest::newRow("flag of odd types") << "flag"
                                           << Obj{{"id", 7},
                                                  {"message", true},
                                                  {"lineSequence", QJsonValue()},
                                                  {"recipeVersionId", 9},
                                                  {"productVariantId", true},
                                                  {"outputItemId", QJsonValue()},
                                                  {"targetName", 2.5},
                                                  {"product", 12},
                                                  {"resolution", 5},
                                                  {"versionNo", "4"},
                                                  {"versionStatus", 3}}
                                           << "|true|-|9|-|-|2.5|12|-|-|";
        // A number by its exact digits, never the 17 digits of its double; one that may stand for
        // other digits than the server wrote is none.
        QTest::newRow("flag named by a decimal")
            << "flag" << Obj{{"id", "f6"}, {"targetName", 1234.56}} << "f6||-|-|-|-|1234.56|-|-|-|";
        // With 17 digits the double nearest to 0.1 would print as 0.10000000000000001; the
        // expected text is the short form.
        QTest::newRow("flag named by a tenth") << "flag" << Obj{{"id", "f7"}, {"targetName", 0.1}} << "f7||-|-|-|-|0.1|-|-|-|";
        // Parsed from raw JSON because no C++ integer literal can hold 30 digits. The value
        // survives only as a double, so its last digits are lost and the name reads as "null"
        // instead of a wrong number.
        QTest::newRow("flag named by a 30-digit number")
            << "flag" << QJsonDocument::fromJson(R"({"id":"f8","targetName":123456789012345678901234567890})").object()
            << "f8||-|-|-|-|null|-|-|-|";
        // The two empty texts are treated differently: an empty product counts as absent and
        // prints "-", an empty resolution stays as an empty text.
        QTest::newRow("flag with an empty product and resolution")
            << "flag" << Obj{{"id", "f3"}, {"product", ""}, {"resolution", ""}} << "f3||-|-|-|-|null|-||-|";
        // 1e30 does not fit a qint64, and the 2.5 in the next row is not whole; neither is clamped
        // or rounded into a version number.
        QTest::newRow("flag with a version number out of range")
            << "flag" << Obj{{"id", "f5"}, {"versionNo", 1e30}} << "f5||-|-|-|-|null|-|-|-|";
        QTest::newRow("flag with a fractional version number")
            << "flag" << Obj{{"id", "f4"}, {"versionNo", 2.5}} << "f4||-|-|-|-|null|-|-|-|";
        QTest::newRow("recipe of a size")
            << "recipe"
            << Obj{{"id", "rc1"}, {"productVariantId", "pv1"}, {"hasActiveVersion", true}, {"name", "Плов"}}
            << "rc1|pv1|-|true|Плов";
        // The text "true" does not count as an active version. outputItemId accepts the number 12
        // as text, while the recipe's id and name do not accept numbers.
        QTest::newRow("recipe of a made item, odd types")
            << "recipe" << Obj{{"id", 3}, {"outputItemId", 12}, {"hasActiveVersion", "true"}, {"name", 5}}
            << "|-|12|false|-";
    }
    // One slot serves all four readers. The last branch takes whatever kind is left, so a new kind
    // needs its own branch before it or it will be read as a recipe.
    void answers() {
        QFETCH(QString, kind);
        QFETCH(Obj, json);
        QStringList read;
        if (kind == "preview") {
            const RecipeRecalcPreview p = RecipeRecalcPreview::fromJson(json);
            read << opt(p.sales) << opt(p.withoutRecipe) << opt(p.costBefore) << opt(p.costAfter);
        } else if (kind == "approval") {
            read << opt(RecipeApproval::fromJson(json).recalcSales);
        } else if (kind == "flag") {
            const RecipeReviewFlag f = RecipeReviewFlag::fromJson(json);
            // message, targetName and versionStatus are plain texts, added without opt(), so they
            // print as nothing when empty.
            read << f.id << f.message << opt(f.lineSequence) << opt(f.recipeVersionId)
                 << opt(f.productVariantId) << opt(f.outputItemId) << f.targetName << opt(f.product)
                 << opt(f.resolution) << opt(f.versionNo) << f.versionStatus;
        } else {
            const Recipe r = Recipe::fromJson(json);
            // hasActiveVersion is wrapped in an optional to choose the boolean overload, since a
            // bare bool would convert equally well to the optional number. It therefore prints
            // "true" or "false", not "-".
            read << r.id << opt(r.productVariantId) << opt(r.outputItemId)
                 << opt(std::optional(r.hasActiveVersion)) << opt(r.name);
        }
        QTEST(read.join(u'|'), "read");
    }
};

TABRO_TEST(RecipeRecordsTest)
#include "recipe_records_test.moc"
