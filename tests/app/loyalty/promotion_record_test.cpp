// The promotion records read from the listed objects: a full promotion, members missing or of
// another type (read as none), numbers out of range, unknown codes kept; the economics; and the
// body a version writes, which gives a loaded version back as it came.
#include "state/guests/promotion_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test stores each cell of a data table as a QVariant, so a record used as a column type needs
// a declared metatype, and addColumn rejects an undeclared one at compile time. A slot ending in
// _data fills the rows first. The slot with the same name but without that ending then runs once
// per row and takes its cells out with QFETCH, by column name and exact type.
Q_DECLARE_METATYPE(PromotionVersion)
Q_DECLARE_METATYPE(PromotionEconomics)

namespace {

// Reports no parse error: malformed text, or text whose top level is not an object, yields an
// empty object. That is the same input as the row for an empty version, so a typing slip in a
// literal shows up only where a row expects something other than defaults.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class PromotionRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The JSON mixes numbers and quoted numbers for like members, such as percent "10" in one step
    // and 15 in the next, and both forms must end up as the same kind of text in the record.
    void fullPromotion() {
        const Promotion p = Promotion::fromJson(parsed(R"({"id":"p1","code":"LUNCH_A2B3","status":"PAUSED",
            "current":{"name":"Обед","versionNo":3,"validFrom":"2026-03-01T10:00:00Z","validTo":"2026-03-31T20:30:00+05:00",
            "mechanic":"THRESHOLD","params":{"steps":[{"from":5000,"percent":"10"},{"from":"9000.50","percent":15,"note":"x"}]},
            "conditions":{"restaurantIds":["r1",7],"categoryIds":["k1"],"weekdays":[1,"6"],"hours":{"from":12,"to":"15"},
              "channels":["POS","DRONE"],"minCheck":1500.5,"systemSegment":"NO_ORDERS","orderNo":2,"repeatWithinDays":14,
              "birthdayDays":{"before":3,"after":"2"},"inactiveDays":60,"zone":{"id":"z1"}},
            "priority":4,"compatibilityGroup":"LUNCH","usageLimitTotal":100,"usageLimitPerCustomer":"2",
            "requiresCode":true,"exclusive":true,"combinableWithManual":true,"allowBonusSpend":false,"templateCode":"WIN_BACK"}})"));
        QCOMPARE(p.id, u"p1"_s);
        QCOMPARE(p.code, u"LUNCH_A2B3"_s);
        QCOMPARE(p.status, u"PAUSED"_s);
        QVERIFY(!p.archived());
        const PromotionVersion& v = p.current;
        QCOMPARE(v.name, u"Обед"_s);
        // The version number is read as an integer, unlike amounts and limits, which stay text.
        QCOMPARE(v.versionNo, std::optional<qint64>(3));
        QCOMPARE(v.validFrom, std::optional(u"2026-03-01T10:00:00Z"_s));
        // The instant is kept beside the original text, so the text can be shown or sent back
        // while comparisons use the instant.
        QCOMPARE(v.validFromAt, std::optional(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC)));
        // The offset is applied: 20:30 at +05:00 is 15:30 UTC. QDateTime equality compares
        // instants, so the record may hold either zone.
        QCOMPARE(v.validToAt, std::optional(QDateTime(QDate(2026, 3, 31), QTime(15, 30), Qt::UTC)));
        QCOMPARE(v.mechanic, u"THRESHOLD"_s);
        QCOMPARE(v.params.steps.size(), 2);
        QCOMPARE(v.params.steps[0].from, std::optional(u"5000"_s));
        // Quoted amounts are not passed through a floating-point number, which would drop the last
        // zero of 9000.50.
        QCOMPARE(v.params.steps[1].from, std::optional(u"9000.50"_s));
        QCOMPARE(v.params.steps[1].percent, std::optional(u"15"_s));
        const PromotionConditions& c = v.conditions;
        // The numeric id 7 becomes the text "7" here, while the raw array checked further down
        // under others still holds the number.
        QCOMPARE(c.restaurantIds, (QStringList{u"r1"_s, u"7"_s}));
        QCOMPARE(c.categoryIds, QStringList{u"k1"_s});
        QCOMPARE(c.weekdays, std::optional((QStringList{u"1"_s, u"6"_s})));
        QVERIFY(c.hours);
        QCOMPARE(c.hours->from, u"12"_s);
        QCOMPARE(c.hours->to, u"15"_s);
        // Channel codes are not filtered against a list: DRONE stays beside POS and in the same
        // order.
        QCOMPARE(c.channels, std::optional((QStringList{u"POS"_s, u"DRONE"_s})));
        QCOMPARE(c.minCheck, std::optional(u"1500.5"_s));
        QCOMPARE(c.systemSegment, std::optional(u"NO_ORDERS"_s));
        QCOMPARE(c.orderNo, std::optional<qint64>(2));
        QCOMPARE(c.repeatWithinDays, std::optional(u"14"_s));
        QVERIFY(c.birthdayDays);
        QCOMPARE(c.birthdayDays->before, u"3"_s);
        QCOMPARE(c.birthdayDays->after, u"2"_s);
        QCOMPARE(c.inactiveDays, std::optional(u"60"_s));
        // The branches and members the builder does not know are kept as they came.
        QCOMPARE(c.others.value("restaurantIds"), QJsonValue(QJsonArray{"r1", 7}));
        QCOMPARE(c.others.value("zone"), QJsonValue(QJsonObject{{"id", "z1"}}));
        QCOMPARE(v.priority, std::optional(u"4"_s));
        QCOMPARE(v.compatibilityGroup, std::optional(u"LUNCH"_s));
        QCOMPARE(v.usageLimitTotal, std::optional(u"100"_s));
        // The JSON value itself is kept as well as its text. From "100" alone nobody could tell
        // whether the body held 100 or "100".
        QCOMPARE(v.usageLimitTotalLoaded, std::optional(QJsonValue(100)));
        QCOMPARE(v.usageLimitPerCustomer, std::optional(u"2"_s));
        // allowBonusSpend is true by default, so only a false in the input shows that the member
        // was really read.
        QVERIFY(v.requiresCode && v.exclusive && v.combinableWithManual && !v.allowBonusSpend);
        QCOMPARE(v.templateCode, std::optional(u"WIN_BACK"_s));
    }

    // Expected records name only the members that differ from a default PromotionVersion. Changing
    // a default in the struct therefore changes what these rows ask for.
    void oddVersions_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<PromotionVersion>("expected");
        QTest::newRow("empty: nothing set, bonuses allowed") << QJsonObject{} << PromotionVersion{};
        // No conversion is attempted across types: versionNo "3" is not an integer, requiresCode
        // "true" is not a boolean, and allowBonusSpend "no" leaves the default of true standing.
        QTest::newRow("members of the wrong type read as none")
            << parsed(
                   R"({"name":["x"],"versionNo":"3","validFrom":17,"validTo":true,"mechanic":5,"params":[1],
                "conditions":"all","priority":true,"compatibilityGroup":{},"usageLimitTotal":null,"requiresCode":"true",
                "exclusive":1,"allowBonusSpend":"no","templateCode":7})")
            << PromotionVersion{};
        // 1e30 does not fit a 64-bit integer and 1.5 is not whole, so both read as none instead of
        // being clamped or rounded. The bundle item with quantity 1e300 is kept with its product
        // id and loses only the quantity.
        QTest::newRow("numbers out of range or with a fraction")
            << parsed(
                   R"({"versionNo":1e30,"conditions":{"orderNo":1.5},"params":{"items":[{"productId":"a","quantity":1e300}]}})")
            << PromotionVersion{.params = {.items = {PromotionBundleItem{.productId = u"a"_s}}}};
        QTest::newRow("an unreadable time keeps its text, no instant")
            << parsed(R"({"validTo":"скоро"})") << PromotionVersion{.validTo = u"скоро"_s};
        // From ["k1", null, {"id":1}, 2] the readable entries k1 and "2" remain. An empty weekdays
        // or channels list is an optional that holds an empty list, which is different from having
        // no list.
        QTest::newRow("lists with odd entries keep the readable ones; present empty lists stay present")
            << parsed(
                   R"({"mechanic":"LOTTERY","conditions":{"categoryIds":["k1",null,{"id":1},2],"weekdays":[],"channels":[]}})")
            << PromotionVersion{.mechanic = u"LOTTERY"_s,
                                .conditions = {.categoryIds = {u"k1"_s, u"2"_s},
                                               .weekdays = QStringList{},
                                               .channels = QStringList{}}};
        // JSON null counts as a missing member, in contrast to the empty lists of the row above.
        // Hours must be an object, so the pair [12,15] is not taken as from and to.
        QTest::newRow("null lists and hours of the wrong type are absent")
            << parsed(R"({"conditions":{"weekdays":null,"channels":null,"hours":[12,15],"systemSegment":3}})")
            << PromotionVersion{.conditions = {.others = QJsonObject{}}};
    }
    // Members are compared one at a time so that a failure names the member that differs.
    void oddVersions() {
        QFETCH(QJsonObject, json);
        QFETCH(PromotionVersion, expected);
        const PromotionVersion v = PromotionVersion::fromJson(json);
        QCOMPARE(v.name, expected.name);
        QCOMPARE(v.versionNo, expected.versionNo);
        QCOMPARE(v.validFrom, expected.validFrom);
        QCOMPARE(v.validTo, expected.validTo);
        QCOMPARE(v.validFromAt, expected.validFromAt);
        QCOMPARE(v.validToAt, expected.validToAt);
        QCOMPARE(v.mechanic, expected.mechanic);
        QVERIFY(v.params == expected.params);
        QCOMPARE(v.conditions.categoryIds, expected.conditions.categoryIds);
        QCOMPARE(v.conditions.weekdays, expected.conditions.weekdays);
        QCOMPARE(v.conditions.channels, expected.conditions.channels);
        // A literal check is enough here, because no row carries a readable hours object.
        QVERIFY(!v.conditions.hours);
        QCOMPARE(v.conditions.orderNo, expected.conditions.orderNo);
        QCOMPARE(v.conditions.systemSegment, expected.conditions.systemSegment);
        QCOMPARE(v.priority, expected.priority);
        QCOMPARE(v.compatibilityGroup, expected.compatibilityGroup);
        QCOMPARE(v.usageLimitTotal, expected.usageLimitTotal);
        // One row gives usageLimitTotal as null, and that must not count as a loaded value either.
        QVERIFY(!v.usageLimitTotalLoaded);
        QCOMPARE(v.requiresCode, false);
        QCOMPARE(v.exclusive, false);
        QCOMPARE(v.allowBonusSpend, true);
        QCOMPARE(v.templateCode, expected.templateCode);
    }

    // An id may arrive as a whole number and becomes text, 42 giving "42". A code must already be
    // text, so 7 gives an empty code.
    void promotionIdsAndStatus() {
        const Promotion number = Promotion::fromJson(parsed(R"({"id":42,"code":7,"status":"ARCHIVED"})"));
        QCOMPARE(number.id, u"42"_s);
        QCOMPARE(number.code, QString());
        QVERIFY(number.archived());
        // 1.5 is not a whole number and gives an empty id. A status inside an array does not
        // archive the promotion, and a current that is not an object reads as a default version.
        const Promotion odd =
            Promotion::fromJson(parsed(R"({"id":1.5,"status":["ARCHIVED"],"current":"x"})"));
        QCOMPARE(odd.id, QString());
        QVERIFY(!odd.archived());
        QVERIFY(odd.current == PromotionVersion{});
    }

    // The entry "x" is not an object, yet it yields a default variant in its place, so three
    // entries give three variants. Category lists differ: they drop entries they cannot read.
    void productsAndVariants() {
        const PromotionProduct p = PromotionProduct::fromJson(parsed(
            R"({"id":12,"name":"Пицца","variants":[{"id":"v1","name":"30 см"},{"id":7,"name":5},"x"]})"));
        QCOMPARE(p.id, u"12"_s);
        QCOMPARE(p.name, u"Пицца"_s);
        QVERIFY(p.variants == (QList<PromotionProductVariant>{{.id = u"v1"_s, .name = u"30 см"_s},
                                                              {.id = u"7"_s, .name = QString()},
                                                              {}}));
        // An array as id, an object as name and an object in place of the variants list all fall
        // back to the defaults.
        QVERIFY(PromotionProduct::fromJson(parsed(R"({"id":[1],"name":{},"variants":{}})")) ==
                PromotionProduct{});
    }

    void economics_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<PromotionEconomics>("expected");
        // Money may come quoted or as a number and is kept as text, so "1500.50" keeps its last
        // zero and 98000 becomes "98000". The two counts are integers.
        QTest::newRow("full")
            << parsed(R"({"orders":12,"discountCost":"1500.50","revenue":98000,"grossProfit":"40000",
                                     "avgCheck":2500.5,"promoCodeUses":3})")
            << PromotionEconomics{.orders = 12,
                                  .discountCost = u"1500.50"_s,
                                  .revenue = u"98000"_s,
                                  .grossProfit = u"40000"_s,
                                  .avgCheck = u"2500.5"_s,
                                  .promoCodeUses = 3};
        QTest::newRow("missing") << QJsonObject{} << PromotionEconomics{};
        // Counts are stricter than money: the quoted "12" is refused as a count, while quoted
        // amounts are accepted.
        QTest::newRow("wrong types and out of range")
            << parsed(
                   R"({"orders":"12","discountCost":true,"revenue":null,"avgCheck":{},"promoCodeUses":1e25})")
            << PromotionEconomics{};
        QTest::newRow("a count with a fraction") << parsed(R"({"orders":2.5})") << PromotionEconomics{};
    }
    void economics() {
        QFETCH(QJsonObject, json);
        QFETCH(PromotionEconomics, expected);
        const PromotionEconomics e = PromotionEconomics::fromJson(json);
        QCOMPARE(e.orders, expected.orders);
        QCOMPARE(e.discountCost, expected.discountCost);
        QCOMPARE(e.revenue, expected.revenue);
        QCOMPARE(e.grossProfit, expected.grossProfit);
        QCOMPARE(e.avgCheck, expected.avgCheck);
        QCOMPARE(e.promoCodeUses, expected.promoCodeUses);
    }

    // A version in the form the builder writes comes back as it was loaded.
    void loadedVersionsWriteBackAsTheyCame_data() {
        QTest::addColumn<QJsonObject>("json");
        // Numbers and quoted numbers are mixed, as in usageLimitPerCustomer 2 beside
        // usageLimitTotal "100", and each has to return in its own form. The zone condition has to
        // survive too.
        QTest::newRow("percent, every condition")
            << parsed(R"({"name":"Обед","mechanic":"PERCENT","params":{"percent":"10.5"},
            "conditions":{"restaurantIds":["r1"],"categoryIds":["k1","k2"],"channels":["POS"],"weekdays":[1,5,7],
              "hours":{"from":12,"to":15},"minCheck":"1500","systemSegment":"NO_ORDERS","orderNo":2,"repeatWithinDays":14,
              "birthdayDays":{"before":3,"after":2},"inactiveDays":60,"zone":{"id":"z1"}},
            "priority":4,"exclusive":true,"combinableWithManual":false,"allowBonusSpend":false,"requiresCode":true,
            "compatibilityGroup":"LUNCH","usageLimitPerCustomer":2,"usageLimitTotal":"100","validTo":"2026-12-31T23:59:59Z",
            "templateCode":"WIN_BACK"})");
        // Priority and the four flags appear even at their default values, because toJson writes
        // them for every version. A row without them would not compare equal.
        QTest::newRow("fixed") << parsed(
            R"({"name":"Скидка","mechanic":"FIXED","params":{"amount":"500"},"conditions":{},
            "priority":0,"exclusive":false,"combinableWithManual":true,"allowBonusSpend":true,"requiresCode":false})");
        QTest::newRow("n plus m") << parsed(
            R"({"name":"2+1","mechanic":"N_PLUS_M","params":{"n":2,"m":1},"conditions":{},
            "priority":0,"exclusive":false,"combinableWithManual":false,"allowBonusSpend":true,"requiresCode":false})");
        QTest::newRow("gift") << parsed(
            R"({"name":"Десерт","mechanic":"GIFT","params":{"variantId":"v7"},"conditions":{},
            "priority":1,"exclusive":false,"combinableWithManual":false,"allowBonusSpend":true,"requiresCode":false})");
        // The first step has quoted values and the second has plain numbers plus a note. Both the
        // form of the numbers and the extra member must return.
        QTest::newRow("threshold, a further step with its own members")
            << parsed(R"({"name":"Порог","mechanic":"THRESHOLD",
            "params":{"steps":[{"from":"5000","percent":"10"},{"from":9000,"percent":15,"note":"x"}]},"conditions":{},
            "priority":0,"exclusive":false,"combinableWithManual":false,"allowBonusSpend":true,"requiresCode":false})");
        QTest::newRow("bundle") << parsed(R"({"name":"Комбо","mechanic":"BUNDLE",
            "params":{"items":[{"productId":"a","quantity":2},{"productId":"b","quantity":1}],"price":"3990"},"conditions":{},
            "priority":0,"exclusive":false,"combinableWithManual":false,"allowBonusSpend":true,"requiresCode":false})");
        QTest::newRow("free delivery")
            << parsed(R"({"name":"Доставка","mechanic":"FREE_DELIVERY","params":{},"conditions":{},
            "priority":0,"exclusive":false,"combinableWithManual":false,"allowBonusSpend":true,"requiresCode":false})");
    }
    // QJsonObject equality ignores the order in which keys were written but separates 2 from "2",
    // so this catches a changed value type as well as a lost or added member.
    void loadedVersionsWriteBackAsTheyCame() {
        QFETCH(QJsonObject, json);
        QCOMPARE(PromotionVersion::fromJson(json).toJson(), json);
    }

    void writtenBodies_data() {
        QTest::addColumn<PromotionVersion>("version");
        QTest::addColumn<QJsonObject>("body");
        // The full body expected from a version with only a name and a mechanic. Later rows copy
        // it and replace single members.
        const QJsonObject base{{"name", "А"},
                               {"mechanic", "PERCENT"},
                               {"params", QJsonObject{{"percent", ""}}},
                               {"conditions", QJsonObject{}},
                               {"priority", 0},
                               {"exclusive", false},
                               {"combinableWithManual", false},
                               {"allowBonusSpend", true},
                               {"requiresCode", false}};
        // An amount that was never set is written as an empty string under params, not left out.
        QTest::newRow("nothing typed: empty amount, zero priority")
            << PromotionVersion{.name = u"А"_s, .mechanic = u"PERCENT"_s} << base;
        // Weekdays are held as text in the order 7, 1, 3 and are written as the numbers 1, 3, 7.
        // The channels list is present but empty and leaves no member in conditions.
        QJsonObject days = base;
        days.insert("conditions", QJsonObject{{"weekdays", QJsonArray{1, 3, 7}}});
        QTest::newRow("days in ascending order, empty lists left out")
            << PromotionVersion{.name = u"А"_s,
                                .mechanic = u"PERCENT"_s,
                                .conditions = {.weekdays = QStringList{u"7"_s, u"1"_s, u"3"_s},
                                               .channels = QStringList{}}}
            << days;
        QJsonObject bundle = base;
        bundle.insert("mechanic", "BUNDLE");
        bundle.insert("params",
                      QJsonObject{{"items", QJsonArray{QJsonObject{{"productId", "a"}, {"quantity", 1}}}},
                                  {"price", "990"}});
        // The item holds no quantity, and the body gets 1. The price stays text.
        QTest::newRow("a bundle item without a quantity is one")
            << PromotionVersion{.name = u"А"_s,
                                .mechanic = u"BUNDLE"_s,
                                .params = {.items = {PromotionBundleItem{.productId = u"a"_s}},
                                           .price = u"990"_s}}
            << bundle;
    }
    void writtenBodies() {
        QFETCH(PromotionVersion, version);
        QFETCH(QJsonObject, body);
        QCOMPARE(version.toJson(), body);
    }
};

// The moc output included below defines the meta-object that Q_OBJECT declares. It has to follow
// the class definition, because the class exists only in this source file.
TABRO_TEST(PromotionRecordTest)
#include "promotion_record_test.moc"
