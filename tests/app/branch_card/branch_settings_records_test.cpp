// The branch card's records read from the server's objects: full objects, members missing or of
// another type (read as none), numbers kept in the digits the server wrote.
#include "state/settings/branch_settings_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Turns JSON objects into the three record types through their fromJson functions and compares the
// outcome with records built by hand. The settings and norms tests are table-driven: a _data
// function fills rows with an input object and the record expected from it, and the test of the
// same name runs once per row and compares with the type's own operator==. The ert test reads a
// single object and looks its values up by key instead. The metatype declarations make the record
// types known to Qt's type system, which typed test columns rely on.
Q_DECLARE_METATYPE(BranchSettings)
Q_DECLARE_METATYPE(ErtSettings)
Q_DECLARE_METATYPE(ErtNorm)

class BranchSettingsRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty object, wrongly typed members and JSON nulls are all expected to give the same
    // default record, so a member that can't be read counts as absent and does not fail the whole
    // read.
    void settings_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<BranchSettings>("settings");
        // Number members end up as text: 500.5 becomes "500.5" and 45 becomes "45", while a limit
        // sent as the string "150000.00" keeps its trailing zeros. separateAssembly is given as
        // false because true is what a missing member reads as, so only false shows that the
        // member was read.
        QTest::newRow("full") << QJsonObject{{"kitchenMode", "MIXED"},
                                             {"kdsMarks", "ORDERS"},
                                             {"orderReadyBy", "TILL"},
                                             {"separateAssembly", false},
                                             {"cashSlipPrint", true},
                                             {"tillVarianceThreshold", 500.5},
                                             {"cashLimit", "150000.00"},
                                             {"cashLimitMinutes", 45},
                                             {"tillFloat", 20000},
                                             {"dayCloseTime", "04:00"},
                                             {"onlineOrdersCutoffMinutes", 30},
                                             {"courierCashCutoffTime", "23:00"},
                                             {"redeliveryWindowMinutes", 15}}
                              << BranchSettings{.kitchenMode = u"MIXED"_s,
                                                .kdsMarks = u"ORDERS"_s,
                                                .orderReadyBy = u"TILL"_s,
                                                .separateAssembly = false,
                                                .cashSlipPrint = true,
                                                .tillVarianceThreshold = u"500.5"_s,
                                                .cashLimit = u"150000.00"_s,
                                                .cashLimitMinutes = u"45"_s,
                                                .tillFloat = u"20000"_s,
                                                .dayCloseTime = u"04:00"_s,
                                                .onlineOrdersCutoffMinutes = u"30"_s,
                                                .courierCashCutoffTime = u"23:00"_s,
                                                .redeliveryWindowMinutes = u"15"_s};
        // No "separateAssembly" is a separate assembly.
        QTest::newRow("missing") << QJsonObject{} << BranchSettings{};
        // The accepted types differ by field: cashLimit takes a string in the full row, but
        // cashLimitMinutes sent as the string "45" is dropped here. The string "false" does not
        // switch separateAssembly off either; the flag keeps its default of true.
        QTest::newRow("wrong types") << QJsonObject{{"kitchenMode", 1},
                                                    {"kdsMarks", true},
                                                    {"orderReadyBy", 2},
                                                    {"separateAssembly", "false"},
                                                    {"cashSlipPrint", "true"},
                                                    {"tillVarianceThreshold", true},
                                                    {"cashLimit", QJsonObject()},
                                                    {"cashLimitMinutes", "45"},
                                                    {"tillFloat", false},
                                                    {"dayCloseTime", 4},
                                                    {"onlineOrdersCutoffMinutes", QJsonArray()},
                                                    {"courierCashCutoffTime", 23},
                                                    {"redeliveryWindowMinutes", true}}
                                     << BranchSettings{};
        // A member that is present with a null value takes another path than a missing one, yet
        // must end the same way, including separateAssembly staying true.
        QTest::newRow("nulls") << QJsonObject{{"cashLimit", QJsonValue::Null},
                                              {"onlineOrdersCutoffMinutes", QJsonValue::Null},
                                              {"separateAssembly", QJsonValue::Null}}
                               << BranchSettings{};
        // 9007199254740993 is 2^53 + 1, the first whole number a double can't hold: read through a
        // double it would come out as 9007199254740992. The qint64 cast stores it in the JSON
        // value as an integer. The mode is kept as text even when it is not a known one.
        QTest::newRow("unknown mode kept, large numbers exact")
            << QJsonObject{{"kitchenMode", "ROBOTS"}, {"tillFloat", qint64(9007199254740993)}}
            << BranchSettings{.kitchenMode = u"ROBOTS"_s, .tillFloat = u"9007199254740993"_s};
    }
    void settings() {
        QFETCH(QJsonObject, json);
        QFETCH(BranchSettings, settings);
        const BranchSettings read = BranchSettings::fromJson(json);
        // These two fields are compared first so that a failure points at the field; the
        // comparison of whole records below only tells that something differs.
        QCOMPARE(read.tillFloat, settings.tillFloat);
        QCOMPARE(read.cashLimitMinutes, settings.cashLimitMinutes);
        QVERIFY(read == settings);
    }

    // Values are read back by their key text, the same text as the JSON member name. An absent
    // member, a wrong type, a null and a key the record doesn't know all give nullopt, so a caller
    // can't tell these cases apart.
    void ert() {
        const ErtSettings read =
            ErtSettings::fromJson(QJsonObject{{"packingBufferMinutes", 2.5},
                                              {"pickupBufferMinutes", "3"},
                                              {"deliveryMinutes", true},
                                              {"safetyBufferMinutes", 0},
                                              {"lateToleranceMinutes", QJsonValue::Null}});
        QCOMPARE(read.byKey(u"packingBufferMinutes"_s), u"2.5"_s);
        // Minutes sent as a string are accepted here, unlike cashLimitMinutes in the branch
        // settings.
        QCOMPARE(read.byKey(u"pickupBufferMinutes"_s), u"3"_s);
        QCOMPARE(read.byKey(u"deliveryMinutes"_s), std::nullopt);
        // Zero is a value of its own and reads as "0", not as nothing.
        QCOMPARE(read.byKey(u"safetyBufferMinutes"_s), u"0"_s);
        QCOMPARE(read.byKey(u"problemDelayMinutes"_s), std::nullopt);
        QCOMPARE(read.byKey(u"lateToleranceMinutes"_s), std::nullopt);
        QCOMPARE(read.byKey(u"otherMinutes"_s), std::nullopt);
    }

    void norms_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<ErtNorm>("norm");
        QTest::newRow("full") << QJsonObject{{"productVariantId", "v1"},  {"stationId", "s1"},
                                             {"variantName", "Пицца 30"}, {"stationName", "Горячий цех"},
                                             {"source", "BRANCH"},        {"effectiveMinutes", 4.5},
                                             {"networkMinutes", "5"},     {"branchMinutes", 4.5}}
                              << ErtNorm{.productVariantId = u"v1"_s,
                                         .stationId = u"s1"_s,
                                         .variantName = u"Пицца 30"_s,
                                         .stationName = u"Горячий цех"_s,
                                         .source = u"BRANCH"_s,
                                         .effectiveMinutes = u"4.5"_s,
                                         .networkMinutes = u"5"_s,
                                         .branchMinutes = u"4.5"_s};
        QTest::newRow("missing") << QJsonObject{} << ErtNorm{};
        // The two ids may come as numbers and are turned into text, 12 into "12", whereas a number
        // in variantName or source is dropped. Every other member is left at its default.
        QTest::newRow("wrong types, number ids") << QJsonObject{{"productVariantId", 12},
                                                                {"stationId", 3},
                                                                {"variantName", 1},
                                                                {"stationName", false},
                                                                {"source", 2},
                                                                {"effectiveMinutes", true},
                                                                {"networkMinutes", QJsonObject()},
                                                                {"branchMinutes", QJsonValue::Null}}
                                                 << ErtNorm{.productVariantId = u"12"_s, .stationId = u"3"_s};
    }
    void norms() {
        QFETCH(QJsonObject, json);
        QFETCH(ErtNorm, norm);
        QVERIFY(ErtNorm::fromJson(json) == norm);
    }
};

// The .moc include below brings in the meta-object code for the Q_OBJECT class; as the class is
// declared in this source and not in a header, the test would not link without it.
TABRO_TEST(BranchSettingsRecordsTest)
#include "branch_settings_records_test.moc"
