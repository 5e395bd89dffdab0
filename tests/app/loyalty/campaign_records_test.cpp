// The campaign, audience, message template and promo code records read strictly: a full object,
// members missing (their defaults), a member of another type or a number out of range failing
// the record with its path, unknown codes kept as they came.
#include "state/campaign_records.h"
#include "state/model_reader.h"
#include "state/promotion_record.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// The key path a failed read names; empty when the read went through.
template <class Record> QString failedAt(const QJsonObject& json) {
    try {
        Record::fromJson(json);
    } catch (const ModelReadError& error) {
        return error.path();
    }
    return QString();
}

} // namespace

class CampaignRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void campaigns() {
        const CampaignSummary full =
            CampaignSummary::fromJson(parsed(R"({"id":"c1","name":"Весна","channel":"TELEGRAM",
            "status":"PAUSED","treatment":900,"control":100,"offerType":"BONUS","bonusAmount":500.5,"bonusLifetimeDays":30})"));
        QCOMPARE(full.id, u"c1"_s);
        QCOMPARE(full.channel, u"TELEGRAM"_s);
        QCOMPARE(full.status, u"PAUSED"_s);
        QCOMPARE(full.treatment, 900);
        QCOMPARE(full.control, 100);
        QCOMPARE(full.bonusAmount, std::optional(u"500.5"_s));
        QCOMPARE(full.bonusLifetimeDays, std::optional<qint64>(30));
        const CampaignSummary bare = CampaignSummary::fromJson(parsed(R"({"id":42})"));
        QCOMPARE(bare.id, u"42"_s);
        QCOMPARE(bare.offerType, u"NONE"_s);
        QCOMPARE(bare.treatment, 0);
        QVERIFY(!bare.bonusAmount && !bare.bonusLifetimeDays);
    }

    void recordsThatFail_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("path");
        QTest::newRow("campaign without an id") << u"campaign"_s << QJsonObject{} << u"id"_s;
        QTest::newRow("campaign count out of range")
            << u"campaign"_s << parsed(R"({"id":"c","treatment":1e30})") << u"treatment"_s;
        QTest::newRow("campaign name of another type")
            << u"campaign"_s << parsed(R"({"id":"c","name":5})") << u"name"_s;
        QTest::newRow("a listed guest without an id")
            << u"audience"_s << parsed(R"({"people":[{"id":"g1"},{"name":"Дана"}]})") << u"people[1].id"_s;
        QTest::newRow("a count with a fraction")
            << u"audience"_s << parsed(R"({"notReceive":{"removed":1.5}})") << u"notReceive.removed"_s;
        QTest::newRow("template id as a number") << u"template"_s << parsed(R"({"id":7})") << u"id"_s;
        QTest::newRow("template truth of another type")
            << u"template"_s << parsed(R"({"id":"t","active":"yes"})") << u"active"_s;
        QTest::newRow("promo code uses as text")
            << u"code"_s << parsed(R"({"id":"p","code":"A","used":"3"})") << u"used"_s;
        QTest::newRow("promo code without its code") << u"code"_s << parsed(R"({"id":"p"})") << u"code"_s;
    }
    void recordsThatFail() {
        QFETCH(QString, record);
        QFETCH(QJsonObject, json);
        QFETCH(QString, path);
        const QString at = record == u"campaign"   ? failedAt<CampaignSummary>(json)
                           : record == u"audience" ? failedAt<AudiencePreview>(json)
                           : record == u"template" ? failedAt<MessageTemplate>(json)
                                                   : failedAt<PromoCode>(json);
        QCOMPARE(at, path);
    }

    void audiences() {
        const AudiencePreview p =
            AudiencePreview::fromJson(parsed(R"({"receive":120,"later":4,"control":12,"hasMore":true,
            "notReceive":{"noConsent":3,"contactLimit":2,"removed":1},
            "people":[{"id":"g1","name":"Дана","phone":"+77010000001","state":"BLOCKED","manual":true},{"id":9}]})"));
        QCOMPARE(p.receive, 120);
        QCOMPARE(p.later, 4);
        QCOMPARE(p.control, 12);
        QVERIFY(p.hasMore);
        QCOMPARE(p.notReceiving(), 6);
        QCOMPARE(p.people.size(), 2);
        QCOMPARE(p.people[0].name, std::optional(u"Дана"_s));
        QCOMPARE(p.people[0].state, u"BLOCKED"_s);
        QVERIFY(p.people[0].manual);
        QCOMPARE(p.people[1].id, u"9"_s);
        QVERIFY(!p.people[1].name);
        const AudiencePreview none = AudiencePreview::fromJson(QJsonObject{});
        QCOMPARE(none.receive, 0);
        QCOMPARE(none.notReceiving(), 0);
        QVERIFY(none.people.isEmpty() && !none.hasMore);
    }

    void templates() {
        const MessageTemplate t =
            MessageTemplate::fromJson(parsed(R"({"id":"t1","name":"Скидка","channel":"WHATSAPP",
            "kind":"MARKETING","body":"Привет {{1}}","waName":"sale_1","active":true,"approvalBy":"HAND",
            "metaStatus":"DISABLED","paramsCount":5000})"));
        QVERIFY(t.whatsApp());
        QCOMPARE(t.metaStatus, std::optional(u"DISABLED"_s));
        // A count past any real template is held to the most a template can have.
        QCOMPARE(t.paramsCount, 1000);
        QVERIFY(t.approvable());
        QVERIFY(
            !MessageTemplate::fromJson(parsed(R"({"id":"t","waName":"a","active":true,"approvalBy":"META"})"))
                 .approvable());
        QVERIFY(!MessageTemplate::fromJson(
                     parsed(R"({"id":"t","waName":"a","active":true,"approvedAt":"2026-01-01"})"))
                     .approvable());
        QCOMPARE(MessageTemplate::fromJson(parsed(R"({"id":"t","paramsCount":-3})")).paramsCount, 0);
    }

    void promoCodes() {
        const PromoCode full = PromoCode::fromJson(parsed(R"({"id":"p1","code":"PIZZA500","active":true,
            "promotionName":"Пицца","used":7,"maxUsesTotal":50,"maxUsesPerCustomer":1,"validTo":"2027-01-14T19:30:00Z"})"));
        QCOMPARE(full.code, u"PIZZA500"_s);
        QVERIFY(full.active);
        QCOMPARE(full.used, 7);
        QCOMPARE(full.maxUsesTotal, std::optional<qint64>(50));
        QCOMPARE(full.validTo, std::optional(u"2027-01-14T19:30:00Z"_s));
        const PromoCode bare = PromoCode::fromJson(parsed(R"({"id":"p2","code":"X"})"));
        QVERIFY(!bare.active);
        QCOMPARE(bare.used, 0);
        QVERIFY(!bare.maxUsesTotal && !bare.maxUsesPerCustomer && !bare.validTo);
    }
};

TABRO_TEST(CampaignRecordsTest)
#include "campaign_records_test.moc"
