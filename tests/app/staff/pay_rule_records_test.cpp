// The pay rules read into records: compensation and bonus rules, day types, the catalogue's
// types, the payroll settings and shift plans, each in full, with members missing or of another
// type and unknown kinds kept; which day a rule is in force on; the body a bonus rule sends.
#include "state/staff/pay_rule_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// QTest keeps column values in QVariant, so the record types used as columns must be known to Qt's
// meta-type system. The macros stand at global scope, ahead of the class whose data slots use
// them.
Q_DECLARE_METATYPE(BonusRule)
Q_DECLARE_METATYPE(PayTimeRule)
Q_DECLARE_METATYPE(BonusRuleDraft)

class PayRuleRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every key is given here, so a member that fromJson() skips or mixes up shows as a
    // difference. The cases with missing or odd members follow in the next test.
    void ruleInFull() {
        // Rates come in three forms: text, number and null. Text is taken as it stands, so
        // "9000.00" keeps its zeros, while the number 700.5 becomes the text "700.5". Keeping sums
        // as text avoids rounding them on the way through.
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
        // Records are compared whole. The second zone stays in the list although its rate is null,
        // because a zone without a rate differs from a zone that is not listed. Designated
        // initializers must follow the order in which the members are declared, so moving a member
        // in the record means moving it here.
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

    // Each odd input is judged by a small predicate instead of a whole record, so a case states
    // only the members it is about.
    void ruleOddOrMissing() {
        struct Case {
            const char* name;
            QJsonObject json;
            // The check runs on the record that fromJson() returns, once per case, and the case's
            // name is printed when it fails.
            std::function<bool(const CompensationRule&)> holds;
        };
        // The cases fix how strict the reading is. Null and an empty text both count as absent,
        // while an id sent as the number 7 becomes "7". A kind nobody knows is kept as it came.
        // The number 20260301 is not taken for a day, and a zone entry that is not an object keeps
        // its place as an empty zone instead of being dropped.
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
                 // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Read
                 // through a double it would come out ending in 992, so this case proves that
                 // whole numbers are read as integers.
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
        // Without a second argument the key is left out altogether, which gives a rule with no
        // last day.
        const auto rule = [](const char* from, const char* to = nullptr) {
            QJsonObject json{{"effectiveFrom", from}};
            if (to)
                json.insert("effectiveTo", to);
            return CompensationRule::fromJson(json);
        };
        // The first day belongs to the rule: one that starts on 15 March is in force on 15 March,
        // and one that starts on the 16th is not yet.
        QVERIFY(rule("2026-03-15").inForce(u"2026-03-15"_s));
        QVERIFY(!rule("2026-03-16").inForce(u"2026-03-15"_s));
        // The last day belongs to the rule too, so a rule that ends on the 15th still holds that
        // day. One that ended on the 14th is over. A change that treats the end as exclusive fails
        // here.
        QVERIFY(rule("2026-01-01", "2026-03-15").inForce(u"2026-03-15"_s));
        QVERIFY(!rule("2026-01-01", "2026-03-14").inForce(u"2026-03-15"_s));
        // A rule without a first day has always been in force.
        QVERIFY(CompensationRule().inForce(u"2026-03-15"_s));
    }

    void smallRecords() {
        // These expected records are written by position, so their values follow the order of the
        // members in the struct. The multiplier sent as the number 2 is stored as the text "2",
        // the same form that a text from the server would have.
        QCOMPARE(DayType::fromJson(QJsonObject{{"id", "d1"},
                                               {"name", "Праздник"},
                                               {"nameKk", "Мереке"},
                                               {"multiplier", 2},
                                               {"paidWithoutShift", true},
                                               {"active", false}}),
                 (DayType{u"d1"_s, u"Праздник"_s, u"Мереке"_s, u"2"_s, true, false}));
        // Without a truth value "active" is none: the list and the form read it their own way.
        QCOMPARE(DayType::fromJson(QJsonObject{
                     {"id", 1}, {"multiplier", QJsonValue()}, {"paidWithoutShift", 1}, {"active", "true"}}),
                 DayType());
        // GIFT is no kind that the catalogue view shows, yet reading keeps it. Sorting kinds into
        // groups is left to the view, and the record carries what the server said.
        QCOMPARE(AdjustmentType::fromJson(QJsonObject{{"id", "t1"},
                                                      {"kind", "GIFT"},
                                                      {"name", "Премия"},
                                                      {"defaultAmount", "5000.00"},
                                                      {"active", true}}),
                 (AdjustmentType{u"t1"_s, u"GIFT"_s, u"Премия"_s, u"5000.00"_s, true}));
        // A kind that is not text reads as empty, and a truth value is no amount, so nothing is
        // left that differs from a default record.
        QCOMPARE(AdjustmentType::fromJson(QJsonObject{{"kind", 3}, {"defaultAmount", true}}),
                 AdjustmentType());
        // The id goes back with an adjustment: a number keeps its digits.
        const AdjustmentType fine = AdjustmentType::fromJson(
            QJsonObject{{"id", 5}, {"kind", "PENALTY"}, {"defaultAmount", 1500.5}, {"active", "yes"}});
        // The active member has three states: true, false and none. The text "yes" is not a truth
        // value, so it gives none and not false. A missing name is an empty text.
        QCOMPARE(fine, (AdjustmentType{u"5"_s, u"PENALTY"_s, QString(), u"1500.5"_s, std::nullopt}));
        // penalty() depends on the kind, and a record with no kind at all does not count as a
        // penalty.
        QVERIFY(fine.penalty() && !AdjustmentType().penalty());
        // Times are kept exactly as sent, one with seconds and one without. Cutting the seconds is
        // a matter of display, so code that compares two plans must expect both forms. A null last
        // day means that the plan is open-ended.
        QCOMPARE(ShiftPlan::fromJson(QJsonObject{{"id", "p1"},
                                                 {"positionName", "Повар"},
                                                 {"restaurantName", "Абая"},
                                                 {"startTime", "10:00:00"},
                                                 {"endTime", "22:00"},
                                                 {"effectiveFrom", "2026-03-01"},
                                                 {"effectiveTo", QJsonValue()}}),
                 (ShiftPlan{u"p1"_s, u"Повар"_s, u"Абая"_s, u"10:00:00"_s, u"22:00"_s, u"2026-03-01"_s,
                            std::nullopt}));
        // A null branch and a time sent as a number both read as absent, so the plan equals an
        // empty one.
        QCOMPARE(ShiftPlan::fromJson(QJsonObject{{"restaurantName", QJsonValue()}, {"startTime", 10}}),
                 ShiftPlan());
        // The entry "z2" is a text and not an object. It becomes an empty zone in its place, so
        // the list keeps the length that the server sent.
        QCOMPARE(ZoneBranch::fromJson(
                     QJsonObject{{"restaurantName", "Абая"},
                                 {"zones", QJsonArray{QJsonObject{{"id", "z1"}, {"name", "Центр"}}, "z2"}}}),
                 (ZoneBranch{u"Абая"_s, {PayZone{u"z1"_s, u"Центр"_s}, PayZone()}}));
        // An object where the list of zones belongs gives an empty list, and a number is not taken
        // as the branch's name.
        QCOMPARE(ZoneBranch::fromJson(QJsonObject{{"restaurantName", 5}, {"zones", QJsonObject()}}),
                 ZoneBranch());
    }

    void payrollSettings() {
        // Tier minutes may come as the number 15 or as the text "30", and both end up as text. The
        // amount 1000 becomes "1000". The stray 7 among the late tiers is no object and becomes an
        // empty tier at the same position.
        const QJsonObject json{{"holidayDayTypeId", "d1"},
                               {"payMovedDaysOff", true},
                               {"payNotDelivered", true},
                               {"lateTiers", QJsonArray{QJsonObject{{"minutes", 15}, {"amount", "500.00"}},
                                                        QJsonObject{{"minutes", "30"}, {"amount", 1000}}, 7}},
                               {"earlyTiers", QJsonArray{QJsonObject{{"minutes", 10.5}}}},
                               {"laborTargetMinPct", 18.5},
                               {"laborTargetMaxPct", "25"},
                               {"periodKind", "MONTH"},
                               {"roundingStep", 15}};
        const PayrollSettings read = PayrollSettings::fromJson(json);
        // The time rules are part of the settings record, although the server sends their keys
        // beside the others and not in an object of their own. Here roundingStep alone is present,
        // so every other time rule stays none.
        QCOMPARE(read, (PayrollSettings{.holidayDayTypeId = u"d1"_s,
                                        .payMovedDaysOff = true,
                                        .payNotDelivered = true,
                                        .lateTiers = {FineTier{u"15"_s, u"500.00"_s},
                                                      FineTier{u"30"_s, u"1000"_s}, FineTier()},
                                        // A fraction is no count of minutes.
                                        .earlyTiers = {FineTier()},
                                        .laborTargetMinPct = u"18.5"_s,
                                        .laborTargetMaxPct = u"25"_s,
                                        .periodKind = u"MONTH"_s,
                                        // The network's time rules are members of the same object.
                                        .timeRules = PayTimeRule{.roundingStep = u"15"_s}}));
        // Each member has the wrong type: a text and a 1 where truth values belong, a text in
        // place of a list, a number as the period. None of them is converted, so the text "true"
        // does not switch anything on.
        const QJsonObject odd{{"holidayDayTypeId", QJsonValue()},
                              {"payMovedDaysOff", "true"},
                              {"payNotDelivered", 1},
                              {"lateTiers", "none"},
                              {"periodKind", 2}};
        // Equality with a default object shows that odd input leaves no trace, not even an empty
        // tier from the text "none".
        QCOMPARE(PayrollSettings::fromJson(odd), PayrollSettings{});
    }

    // A rule set of the time rules: codes as they came (a whole number by its digits), minutes
    // only as whole numbers within int, amounts by their exact digits; null, missing and other
    // types are none, which the network's rules fill from the defaults.
    void payTimeRule_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<PayTimeRule>("read");
        // Every member has a value, so a key read into the wrong member shows up. Two values
        // deserve care: zero grace minutes must stay 0, since none would let the default in, and
        // the amount "1500.50" must keep its last zero. The id 7 and the rounding step 30 arrive
        // as numbers and are stored as text.
        QTest::newRow("full own rule") << QJsonObject{{"id", 7},
                                                      {"restaurantId", "r1"},
                                                      {"restaurantName", "Абая"},
                                                      {"positionId", "pos-cook"},
                                                      {"positionName", "Повар"},
                                                      {"payBasis", "FACT"},
                                                      {"earlyArrivalPay", "FROM"},
                                                      {"earlyArrivalFromMinutes", 15},
                                                      {"overtimePay", "AUTO"},
                                                      {"overtimeThresholdMinutes", 20},
                                                      {"overtimeRateKind", "AMOUNT"},
                                                      {"overtimeMultiplier", 1.25},
                                                      {"overtimeAmount", "1500.50"},
                                                      {"shortfallPay", "GRACE"},
                                                      {"shortfallGraceMinutes", 0},
                                                      {"unplannedPay", "NONE"},
                                                      {"roundingStep", 30},
                                                      {"roundingMode", "UP"}}
                                       << PayTimeRule{.id = u"7"_s,
                                                      .restaurantId = u"r1"_s,
                                                      .restaurantName = u"Абая"_s,
                                                      .positionId = u"pos-cook"_s,
                                                      .positionName = u"Повар"_s,
                                                      .payBasis = u"FACT"_s,
                                                      .earlyArrivalPay = u"FROM"_s,
                                                      .earlyArrivalFromMinutes = 15,
                                                      .overtimePay = u"AUTO"_s,
                                                      .overtimeThresholdMinutes = 20,
                                                      .overtimeRateKind = u"AMOUNT"_s,
                                                      .overtimeMultiplier = u"1.25"_s,
                                                      .overtimeAmount = u"1500.50"_s,
                                                      .shortfallPay = u"GRACE"_s,
                                                      .shortfallGraceMinutes = 0,
                                                      .unplannedPay = u"NONE"_s,
                                                      .roundingStep = u"30"_s,
                                                      .roundingMode = u"UP"_s};
        // An empty text counts as absent, just like null, both for ids and for names. Otherwise a
        // rule with an empty branch id would differ from one that has no branch.
        QTest::newRow("nulls and empty texts") << QJsonObject{{"id", ""},
                                                              {"restaurantId", QJsonValue()},
                                                              {"restaurantName", ""},
                                                              {"payBasis", QJsonValue()},
                                                              {"overtimeAmount", QJsonValue()},
                                                              {"roundingStep", QJsonValue()}}
                                               << PayTimeRule{};
        // Minutes sent as the text "10" are refused here, whereas the tiers of the payroll
        // settings accept minutes as text. The two readers are strict in different ways, so
        // sharing one helper between them would break one of the tests.
        QTest::newRow("other types") << QJsonObject{{"id", true},
                                                    {"positionId", QJsonArray{}},
                                                    {"positionName", 5},
                                                    {"payBasis", true},
                                                    {"earlyArrivalFromMinutes", "10"},
                                                    {"overtimeMultiplier", QJsonObject{}},
                                                    {"roundingMode", QJsonArray{}}}
                                     << PayTimeRule{};
        // 3e9 is whole but lies above the largest 32-bit int, 2147483647, and 1e30 does not fit a
        // 64-bit integer either. The range therefore has to be checked before converting, since an
        // out-of-range conversion from double has no defined result. The step 7.5 is refused
        // although steps are stored as text, because only a whole number is taken as a code.
        QTest::newRow("minutes with a fraction or beyond int")
            << QJsonObject{{"earlyArrivalFromMinutes", 10.5},
                           {"overtimeThresholdMinutes", 3e9},
                           {"shortfallGraceMinutes", 1e30},
                           {"roundingStep", 7.5}}
            << PayTimeRule{};
        // The reader holds no list of permitted codes, so a new basis or a step of 45 survives
        // being read. Code that uses these members has to expect values it does not know.
        QTest::newRow("unknown codes stay") << QJsonObject{{"payBasis", "LATER"}, {"roundingStep", 45}}
                                            << PayTimeRule{.payBasis = u"LATER"_s, .roundingStep = u"45"_s};
    }
    void payTimeRule() {
        QFETCH(QJsonObject, json);
        QFETCH(PayTimeRule, read);
        QCOMPARE(PayTimeRule::fromJson(json), read);
    }

    void payTimeDefaultsFillWhatIsLeftOut() {
        // Two members are set and all the others are none, as in a rule that changes only how
        // overtime is paid.
        const PayTimeRule own{.overtimeRateKind = u"AMOUNT"_s, .overtimeAmount = u"900"_s};
        // The expected rule starts from the defaults and takes over just the two members that were
        // set. The test therefore stays right when a default changes and fails when withDefaults()
        // overwrites a value of the rule's own.
        PayTimeRule want = PayTimeRule::defaults();
        want.overtimeRateKind = u"AMOUNT"_s;
        want.overtimeAmount = u"900"_s;
        QCOMPARE(own.withDefaults(), want);
        // The overtime multiplier is the member to watch: it has no default, so it can still be
        // none after withDefaults(). Code that reads it must check for that.
        QCOMPARE(PayTimeRule::defaults().overtimeMultiplier, std::nullopt);
        // A rule with nothing set gives exactly the defaults, with no member forgotten by
        // withDefaults().
        QCOMPARE(PayTimeRule().withDefaults(), PayTimeRule::defaults());
    }

    void bonusRule_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<BonusRule>("read");
        // One entry of each sort: a plain condition, a nested group and a text that is neither.
        // The threshold 1500000 must come out as those digits and not in exponent form.
        const QJsonObject group{
            {"op", "AND"},
            {"items",
             QJsonArray{QJsonObject{{"metric", "BRANCH_REVENUE"}, {"cmp", ">="}, {"threshold", 1500000}},
                        QJsonObject{{"op", "OR"}, {"items", QJsonArray()}}, "odd"}}};
        // The conditions are kept twice: raw, so that they can be sent back unchanged, and as
        // items for the form to show. The nested group is just marked as a group, without its
        // contents. In the list of positions the number 5 is no id and leaves an empty text
        // between p1 and p2, so the places are kept.
        QTest::newRow("in full, a period's")
            << QJsonObject{{"id", "b1"},
                           {"code", "BONUS_X"},
                           {"name", "План"},
                           {"status", "ACTIVE"},
                           {"version", 3},
                           {"description", QJsonValue()},
                           {"restaurantIds", QJsonArray{"r1"}},
                           {"positionIds", QJsonArray{"p1", 5, "p2"}},
                           {"formula", QJsonObject{{"conditions", group},
                                                   {"award", QJsonObject{{"type", "PERCENT"},
                                                                         {"percent", 2.5},
                                                                         {"of", "BRANCH_REVENUE"}}}}},
                           {"effectiveFrom", "2026-03-01"},
                           {"effectiveTo", "2026-03-31"}}
            << BonusRule{.id = u"b1"_s,
                         .code = u"BONUS_X"_s,
                         .name = u"План"_s,
                         .status = u"ACTIVE"_s,
                         .version = u"3"_s,
                         .archiveReason = {},
                         // A null is there, and goes back as it came.
                         .description = QJsonValue(),
                         .restaurantIds = QJsonValue(QJsonArray{"r1"}),
                         .positionIds = {u"p1"_s, QString(), u"p2"_s},
                         .formula = {.type = {},
                                     .metric = std::nullopt,
                                     .tiers = {},
                                     .conditions = group,
                                     .conditionsOp = u"AND"_s,
                                     .items = {BonusConditionItem{.group = false,
                                                                  .hasMetric = true,
                                                                  .metric = u"BRANCH_REVENUE"_s,
                                                                  .cmp = u">="_s,
                                                                  .threshold = u"1500000"_s},
                                               BonusConditionItem{.group = true}, BonusConditionItem()},
                                     .awardType = u"PERCENT"_s,
                                     .awardOf = u"BRANCH_REVENUE"_s,
                                     .percent = u"2.5"_s,
                                     .amount = std::nullopt},
                         .effectiveFrom = u"2026-03-01"_s,
                         .effectiveTo = u"2026-03-31"_s};
        // The version is text, so "2a" is as good as the number 3 in the row above. Tiers take
        // their bounds as text or number, and the stray 7 becomes an empty tier. A daily formula
        // has no conditions and no award, so those members keep their defaults.
        QTest::newRow("daily tiers")
            << QJsonObject{{"status", "ARCHIVED"},
                           {"version", "2a"},
                           {"archiveReason", "Старый"},
                           {"formula",
                            QJsonObject{
                                {"type", "DAILY_TIERS"},
                                {"metric", "EMPLOYEE_DAY_DELIVERIES"},
                                {"tiers", QJsonArray{QJsonObject{{"from", "10"}, {"amount", 1500.5}}, 7}}}}}
            << BonusRule{.status = u"ARCHIVED"_s,
                         .version = u"2a"_s,
                         .archiveReason = u"Старый"_s,
                         .formula = {.type = u"DAILY_TIERS"_s,
                                     .metric = u"EMPLOYEE_DAY_DELIVERIES"_s,
                                     .tiers = {DailyTier{u"10"_s, u"1500.5"_s}, DailyTier()}}};
        // No keys at all must read as a default rule, without any member being marked as sent.
        QTest::newRow("nothing") << QJsonObject() << BonusRule();
        // The number 4 is not taken as an id, unlike in the time rules, where the number 7 becomes
        // "7". The text "p1" is no list of positions and "AND" is no group of conditions. Inside
        // the award the type, the base and the amount are refused one by one, though the award
        // itself is an object.
        QTest::newRow("another type reads as none")
            << QJsonObject{{"id", 4},
                           {"name", QJsonArray()},
                           {"version", true},
                           {"positionIds", "p1"},
                           {"effectiveFrom", 20260301},
                           {"formula",
                            QJsonObject{{"type", 1},
                                        {"metric", 2},
                                        {"conditions", "AND"},
                                        {"award", QJsonObject{{"type", 1}, {"of", 2}, {"amount", true}}}}}}
            << BonusRule();
    }
    void bonusRule() {
        QFETCH(QJsonObject, json);
        QFETCH(BonusRule, read);
        const BonusRule rule = BonusRule::fromJson(json);
        QCOMPARE(rule, read);
        // archived() and daily() are checked on every row against the expected record. The daily
        // tiers row is the one where both must be true; the other rows hold them to false,
        // including the rows without a status or a formula type.
        QCOMPARE(rule.archived(), read.status == u"ARCHIVED");
        QCOMPARE(rule.formula.daily(), read.formula.type == u"DAILY_TIERS");
    }

    void bonusBody_data() {
        QTest::addColumn<BonusRuleDraft>("draft");
        QTest::addColumn<QJsonObject>("body");
        // The draft holds more than its body may show: conditions and an award are filled in
        // although the rule is daily. The form can keep what was entered for the other sort of
        // rule, and toJson() has to pick the part that matches the daily flag.
        const BonusRuleDraft daily{.code = u"BONUS_X"_s,
                                   .name = u"Выручка"_s,
                                   .description = std::nullopt,
                                   .positionIds = {},
                                   .restaurantIds = std::nullopt,
                                   .daily = true,
                                   .dayMetric = u"BRANCH_DAY_REVENUE"_s,
                                   .tiers = {{u"100000"_s, u"2000"_s}, {u"200000.5"_s, u"5000"_s}},
                                   .keptConditions = std::nullopt,
                                   .conditions = {{u"EMPLOYEE_SHIFTS"_s, u">"_s, u"3"_s}},
                                   .awardType = u"FIXED"_s,
                                   .awardValue = u"9"_s,
                                   .awardOf = u"BRANCH_REVENUE"_s,
                                   .effectiveFrom = u"2026-03-02"_s};
        // The conditions and the award must be missing here. So must the description, the
        // positions and the branches, since none of them is set: an empty list of positions is
        // left out and not sent as an empty array. Bounds and amounts go as text, so 200000.5
        // arrives unchanged.
        QTest::newRow("a new daily rule")
            << daily
            << QJsonObject{{"code", "BONUS_X"},
                           {"name", "Выручка"},
                           {"formula",
                            QJsonObject{{"type", "DAILY_TIERS"},
                                        {"metric", "BRANCH_DAY_REVENUE"},
                                        {"tiers",
                                         QJsonArray{QJsonObject{{"from", "100000"}, {"amount", "2000"}},
                                                    QJsonObject{{"from", "200000.5"}, {"amount", "5000"}}}}}},
                           {"effectiveFrom", "2026-03-02"}};
        // A copy of the daily draft with a few members changed, so the tiers and the day metric
        // are still filled in and must not reach the body.
        BonusRuleDraft version = daily;
        // A new version of a stored rule sends no code; the code belongs to the body that creates
        // a rule.
        version.code.reset();
        version.description = QJsonValue(u"Для кухни"_s);
        version.restaurantIds = QJsonValue(QJsonArray{"r1"});
        // The ids are in reverse order on purpose: the body must keep the order of the draft and
        // not sort it.
        version.positionIds = {u"p2"_s, u"p1"_s};
        // This flag alone switches the formula from tiers to conditions with an award.
        version.daily = false;
        // The single condition is wrapped in a group joined by AND. The award value 9 goes under
        // the key amount, because the type is a fixed sum, and the base is left out although
        // awardOf is still filled in.
        QTest::newRow("a version of a period's rule, a fixed sum")
            << version
            << QJsonObject{
                   {"name", "Выручка"},
                   {"description", "Для кухни"},
                   {"positionIds", QJsonArray{"p2", "p1"}},
                   {"restaurantIds", QJsonArray{"r1"}},
                   {"formula",
                    QJsonObject{{"conditions",
                                 QJsonObject{{"op", "AND"},
                                             {"items", QJsonArray{QJsonObject{{"metric", "EMPLOYEE_SHIFTS"},
                                                                              {"cmp", ">"},
                                                                              {"threshold", "3"}}}}}},
                                {"award", QJsonObject{{"type", "FIXED"}, {"amount", "9"}}}}},
                   {"effectiveFrom", "2026-03-02"}};
        // A group the form cannot show goes back as stored; a percent names its base.
        BonusRuleDraft kept = version;
        // The members set for the row before are cleared again, so this body must lose all three
        // keys.
        kept.description.reset();
        kept.restaurantIds.reset();
        kept.positionIds.clear();
        // A group nested in another, joined by OR. The draft's flat list of conditions has no
        // place for such nesting, so the group can only travel as raw JSON.
        const QJsonObject group{{"op", "OR"}, {"items", QJsonArray{QJsonObject{{"op", "AND"}}}}};
        // The kept group takes precedence: the condition on EMPLOYEE_SHIFTS is still in the draft
        // but must not appear in the body. If both were merged, saving would change a rule that
        // the user could not even see in full.
        kept.keptConditions = group;
        // The type decides the key: the same awardValue goes under percent here and under amount
        // for a fixed sum. A percent also needs the base that it is taken from.
        kept.awardType = u"PERCENT"_s;
        kept.awardValue = u"2.5"_s;
        QTest::newRow("a kept group, a percent")
            << kept
            << QJsonObject{{"name", "Выручка"},
                           {"formula", QJsonObject{{"conditions", group},
                                                   {"award", QJsonObject{{"type", "PERCENT"},
                                                                         {"percent", "2.5"},
                                                                         {"of", "BRANCH_REVENUE"}}}}},
                           {"effectiveFrom", "2026-03-02"}};
    }
    void bonusBody() {
        QFETCH(BonusRuleDraft, draft);
        QFETCH(QJsonObject, body);
        // The whole object is compared, so a key that should have been left out fails the row just
        // as a wrong value does.
        QCOMPARE(draft.toJson(), body);
    }

    // The bodies the pay screens send: what each leaves out when it is not set.
    void drafts() {
        // The members set here cover an id, a count of minutes, a multiplier and a rounding step,
        // each with its own way of being written. The rule has no id, name of a branch or name of
        // a position; toJson() does not write those, so the round trip at the end holds for a rule
        // without them.
        const PayTimeRule own{.positionId = u"pos-cook"_s,
                              .earlyArrivalFromMinutes = 15,
                              .overtimeMultiplier = u"1.5"_s,
                              .roundingStep = u"30"_s};
        // With true as the argument toJson() writes every key, those not set as null. Reading
        // turns each null back into none, which is what makes the comparison at the end possible.
        const PayTimeRule ownSent = PayTimeRule::fromJson(own.toJson(true));
        // Each case pairs the body a draft produces with the body expected. The bodies are built
        // while the array is filled, and the loop below only compares them. Optional members are
        // left out when not set, but a few drafts depart from this rule, as noted at the members.
        const struct {
            // The name is printed in front of the actual body when a case fails, and it must stay
            // in Latin-1 because it is converted that way.
            const char* name;
            // Some members decide how others are written. In a day type draft a set active member
            // marks a change: an empty Kazakh name is then sent as null to clear the stored one,
            // while a new type just leaves it out. In a day plan dayOff drops both times even if
            // they are filled in. A compensation rule adds replaceCurrent in every case, though
            // the draft is not given it.
            QJsonObject sent;
            // Absent, null and empty mean three different things here. The holiday type is an
            // optional within an optional: outer unset leaves the key out, outer set with nothing
            // inside sends null. An empty list of tiers is sent as an empty array, which removes
            // them. The time rules are written among the other settings keys without nulls, and
            // the step "15" goes back as the number 15. A shift plan sends effectiveFrom even when
            // it is empty, but leaves out a branch that is not set.
            QJsonObject expected;
        } cases[] = {
            {"a position's rate with zones",
             CompensationRuleDraft{.positionId = u"pos1"_s,
                                   .baseKind = u"PER_SHIFT"_s,
                                   .baseRate = u"9000"_s,
                                   .deliveryRate = u"700"_s,
                                   .zoneRates = {{u"z1"_s, u"600"_s}},
                                   .overtimeRate = u"1500.5"_s,
                                   .effectiveFrom = u"2026-03-02"_s,
                                   .comment = u"с весны"_s}
                 .toJson(),
             QJsonObject{{"positionId", "pos1"},
                         {"baseKind", "PER_SHIFT"},
                         {"baseRate", "9000"},
                         {"deliveryRate", "700"},
                         {"zoneRates", QJsonArray{QJsonObject{{"zoneId", "z1"}, {"rate", "600"}}}},
                         {"overtimeRate", "1500.5"},
                         {"effectiveFrom", "2026-03-02"},
                         {"comment", "с весны"},
                         {"replaceCurrent", true}}},
            {"a personal fixed pay",
             CompensationRuleDraft{.employeeId = u"e1"_s,
                                   .restaurantId = u"r1"_s,
                                   .baseKind = u"FIXED"_s,
                                   .baseRate = u"150000"_s,
                                   .effectiveFrom = u"2026-03-02"_s}
                 .toJson(),
             QJsonObject{{"employeeId", "e1"},
                         {"restaurantId", "r1"},
                         {"baseKind", "FIXED"},
                         {"baseRate", "150000"},
                         {"effectiveFrom", "2026-03-02"},
                         {"replaceCurrent", true}}},
            {"a new day type without a Kazakh name",
             DayTypeDraft{.name = u"Праздник"_s, .multiplier = u"2"_s, .paidWithoutShift = true}.toJson(),
             QJsonObject{{"name", "Праздник"}, {"multiplier", "2"}, {"paidWithoutShift", true}}},
            {"a changed day type clears its Kazakh name",
             DayTypeDraft{.name = u"Праздник"_s, .multiplier = u"1.5"_s, .active = false}.toJson(),
             QJsonObject{{"name", "Праздник"},
                         {"nameKk", QJsonValue::Null},
                         {"multiplier", "1.5"},
                         {"paidWithoutShift", false},
                         {"active", false}}},
            {"a changed day type with a Kazakh name",
             DayTypeDraft{.name = u"Праздник"_s, .nameKk = u"Мереке"_s, .multiplier = u"2"_s, .active = true}
                 .toJson(),
             QJsonObject{{"name", "Праздник"},
                         {"nameKk", "Мереке"},
                         {"multiplier", "2"},
                         {"paidWithoutShift", false},
                         {"active", true}}},
            {"a new catalogue type",
             AdjustmentTypeDraft{.kind = u"PENALTY"_s, .name = u"Опоздание"_s, .defaultAmount = u"500"_s}
                 .toJson(),
             QJsonObject{{"kind", "PENALTY"}, {"name", "Опоздание"}, {"defaultAmount", "500"}}},
            {"a changed catalogue type",
             AdjustmentTypeDraft{.name = u"Опоздание"_s, .defaultAmount = u"0"_s, .active = false}.toJson(),
             QJsonObject{{"name", "Опоздание"}, {"defaultAmount", "0"}, {"active", false}}},
            {"settings: holiday pay left as it is",
             PayrollSettingsChange{.holidayDayTypeId = std::optional<QString>()}.toJson(),
             QJsonObject{{"holidayDayTypeId", QJsonValue::Null}}},
            {"settings: the keys set only",
             PayrollSettingsChange{.holidayDayTypeId = u"d1"_s,
                                   .payMovedDaysOff = false,
                                   .payNotDelivered = true,
                                   .earlyTiers = QList<FineTierDraft>{{15, u"500"_s}},
                                   .laborTargetMinPct = u"18.5"_s,
                                   .laborTargetMaxPct = u"25"_s,
                                   .periodKind = u"MONTH"_s}
                 .toJson(),
             QJsonObject{{"holidayDayTypeId", "d1"},
                         {"payMovedDaysOff", false},
                         {"payNotDelivered", true},
                         {"earlyTiers", QJsonArray{QJsonObject{{"minutes", 15}, {"amount", "500"}}}},
                         {"laborTargetMinPct", "18.5"},
                         {"laborTargetMaxPct", "25"},
                         {"periodKind", "MONTH"}}},
            {"settings: no tiers left", PayrollSettingsChange{.lateTiers = QList<FineTierDraft>()}.toJson(),
             QJsonObject{{"lateTiers", QJsonArray()}}},
            {"settings: the network's time rules without nulls",
             PayrollSettingsChange{.timeRules = PayTimeRule{.payBasis = u"FACT"_s,
                                                            .overtimeThresholdMinutes = 20,
                                                            .roundingStep = u"15"_s}}
                 .toJson(),
             QJsonObject{{"payBasis", "FACT"}, {"overtimeThresholdMinutes", 20}, {"roundingStep", 15}}},
            {"an own time rule with every key", own.toJson(true),
             QJsonObject{{"restaurantId", QJsonValue::Null},
                         {"positionId", "pos-cook"},
                         {"payBasis", QJsonValue::Null},
                         {"earlyArrivalPay", QJsonValue::Null},
                         {"earlyArrivalFromMinutes", 15},
                         {"overtimePay", QJsonValue::Null},
                         {"overtimeThresholdMinutes", QJsonValue::Null},
                         {"overtimeRateKind", QJsonValue::Null},
                         {"overtimeMultiplier", "1.5"},
                         {"overtimeAmount", QJsonValue::Null},
                         {"shortfallPay", QJsonValue::Null},
                         {"shortfallGraceMinutes", QJsonValue::Null},
                         {"unplannedPay", QJsonValue::Null},
                         {"roundingStep", 30},
                         {"roundingMode", QJsonValue::Null}}},
            {"a branch's plan",
             ShiftPlanDraft{.positionId = u"pos1"_s,
                            .startTime = u"10:00"_s,
                            .endTime = u"22:00"_s,
                            .effectiveFrom = u"2026-03-02"_s,
                            .restaurantId = u"r2"_s}
                 .toJson(),
             QJsonObject{{"positionId", "pos1"},
                         {"startTime", "10:00"},
                         {"endTime", "22:00"},
                         {"effectiveFrom", "2026-03-02"},
                         {"restaurantId", "r2"}}},
            {"the network's plan",
             ShiftPlanDraft{.positionId = u"pos1"_s, .startTime = u"22:00"_s, .endTime = u"06:00"_s}.toJson(),
             QJsonObject{{"positionId", "pos1"},
                         {"startTime", "22:00"},
                         {"endTime", "06:00"},
                         {"effectiveFrom", ""}}},
            {"a planned day's hours",
             DayPlanDraft{.employeeId = u"e1"_s,
                          .date = u"2026-03-05"_s,
                          .startTime = u"09:00"_s,
                          .endTime = u"18:00"_s,
                          .reason = u"подмена"_s}
                 .toJson(),
             QJsonObject{{"employeeId", "e1"},
                         {"date", "2026-03-05"},
                         {"startTime", "09:00"},
                         {"endTime", "18:00"},
                         {"dayOff", false},
                         {"reason", "подмена"}}},
            {"a day off sends no hours",
             DayPlanDraft{.employeeId = u"e1"_s,
                          .date = u"2026-03-05"_s,
                          .dayOff = true,
                          .startTime = u"09:00"_s,
                          .endTime = u"18:00"_s,
                          .reason = u"отгул"_s}
                 .toJson(),
             QJsonObject{
                 {"employeeId", "e1"}, {"date", "2026-03-05"}, {"dayOff", true}, {"reason", "отгул"}}},
            {"a day mark",
             DayMarkDraft{.employeeId = u"e1"_s,
                          .restaurantId = u"r1"_s,
                          .date = u"2026-03-08"_s,
                          .dayTypeId = u"d1"_s,
                          .reason = u"праздник"_s}
                 .toJson(),
             QJsonObject{{"employeeId", "e1"},
                         {"restaurantId", "r1"},
                         {"date", "2026-03-08"},
                         {"dayTypeId", "d1"},
                         {"reason", "праздник"}}},
        };
        // The text of a failure holds the body that was really produced, in compact JSON, so the
        // wrong key can be seen without a debugger. The loop ends at the first case that fails.
        for (const auto& c : cases)
            QVERIFY2(c.sent == c.expected,
                     qPrintable(QString::fromLatin1(c.name) + u": "_s +
                                QString::fromUtf8(QJsonDocument(c.sent).toJson(QJsonDocument::Compact))));
        // What an own rule sends reads back as the same rule.
        QCOMPARE(ownSent, own);
    }
};

TABRO_TEST(PayRuleRecordsTest)
#include "pay_rule_records_test.moc"
