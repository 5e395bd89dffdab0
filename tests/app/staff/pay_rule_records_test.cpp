// The compensation rules read into records: a rule in full, members missing or of another type,
// an unknown kind kept, and which day a rule is in force on.
#include "state/pay_rule_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

class PayRuleRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ruleInFull() {
        const CompensationRule rule = CompensationRule::fromJson(QJsonObject{
            {"id", "cr1"},
            {"positionId", "pos-cook"},
            {"restaurantId", "r1"},
            {"restaurantName", "Абая"},
            {"employeeId", "e1"},
            {"employeeName", "Алия"},
            {"comment", "с весны"},
            {"baseKind", "PER_SHIFT"},
            {"baseRate", "9000.00"},
            {"deliveryRate", 700.5},
            {"overtimeRate", "1500.00"},
            {"zoneRates",
             QJsonArray{QJsonObject{{"zoneId", "z1"}, {"zoneName", "Центр"}, {"rate", "600.00"}},
                        QJsonObject{{"zoneId", "z2"}, {"zoneName", "Юг"}, {"rate", QJsonValue()}}}},
            {"effectiveFrom", "2026-03-01"},
            {"effectiveTo", "2026-03-31"}});
        QCOMPARE(rule, (CompensationRule{.id = u"cr1"_s,
                                         .positionId = u"pos-cook"_s,
                                         .restaurantId = u"r1"_s,
                                         .restaurantName = u"Абая"_s,
                                         .employeeId = u"e1"_s,
                                         .employeeName = u"Алия"_s,
                                         .comment = u"с весны"_s,
                                         .baseKind = u"PER_SHIFT"_s,
                                         .baseRate = u"9000.00"_s,
                                         .deliveryRate = u"700.5"_s,
                                         .overtimeRate = u"1500.00"_s,
                                         .zoneRates = {{u"z1"_s, u"Центр"_s, u"600.00"_s},
                                                       {u"z2"_s, u"Юг"_s, std::nullopt}},
                                         .effectiveFrom = u"2026-03-01"_s,
                                         .effectiveTo = u"2026-03-31"_s}));
    }

    void ruleOddOrMissing() {
        struct Case {
            const char* name;
            QJsonObject json;
            std::function<bool(const CompensationRule&)> holds;
        };
        const std::vector<Case> cases{
            {"nothing", QJsonObject(), [](const CompensationRule& r) { return r == CompensationRule(); }},
            {"an empty or null branch is the network's rule",
             QJsonObject{{"restaurantId", ""}, {"employeeId", QJsonValue()}},
             [](const CompensationRule& r) { return !r.restaurantId && !r.employeeId; }},
            {"a branch id as a whole number", QJsonObject{{"restaurantId", 7}},
             [](const CompensationRule& r) { return r.restaurantId == u"7"_s; }},
            {"an unknown kind kept", QJsonObject{{"baseKind", "PER_KM"}},
             [](const CompensationRule& r) { return r.baseKind == u"PER_KM"; }},
            {"amounts of another type are none, a whole number keeps its digits",
             QJsonObject{{"baseRate", true},
                         {"deliveryRate", QJsonArray()},
                         {"overtimeRate", qint64(9007199254740993)}},
             [](const CompensationRule& r) {
                 return !r.baseRate && !r.deliveryRate && r.overtimeRate == u"9007199254740993"_s;
             }},
            {"days only as texts", QJsonObject{{"effectiveFrom", 20260301}, {"effectiveTo", ""}},
             [](const CompensationRule& r) { return !r.effectiveFrom && !r.effectiveTo; }},
            {"a zone entry that is no object reads as an empty zone",
             QJsonObject{{"zoneRates", QJsonArray{"z1"}}},
             [](const CompensationRule& r) { return r.zoneRates == QList<RateZone>{RateZone()}; }},
        };
        for (const Case& c : cases)
            QVERIFY2(c.holds(CompensationRule::fromJson(c.json)), c.name);
    }

    void inForce() {
        const auto rule = [](const char* from, const char* to = nullptr) {
            QJsonObject json{{"effectiveFrom", from}};
            if (to)
                json.insert("effectiveTo", to);
            return CompensationRule::fromJson(json);
        };
        QVERIFY(rule("2026-03-15").inForce(u"2026-03-15"_s));
        QVERIFY(!rule("2026-03-16").inForce(u"2026-03-15"_s));
        QVERIFY(rule("2026-01-01", "2026-03-15").inForce(u"2026-03-15"_s));
        QVERIFY(!rule("2026-01-01", "2026-03-14").inForce(u"2026-03-15"_s));
        // A rule without a first day has always been in force.
        QVERIFY(CompensationRule().inForce(u"2026-03-15"_s));
    }
};

TABRO_TEST(PayRuleRecordsTest)
#include "pay_rule_records_test.moc"
