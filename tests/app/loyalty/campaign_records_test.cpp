// The campaign, audience, message template and promo code records read strictly: a full object,
// members missing (their defaults), a member of another type or a number out of range failing
// the record with its path, unknown codes kept as they came. A campaign's results read as far as
// they go: each figure as it came, one of another type as missing.
#include "state/common/model_reader.h"
#include "state/guests/campaign_records.h"
#include "state/guests/promotion_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds small JSON objects to the fromJson readers and compares what comes out: fields, defaults,
// or the path of a failure. The table-driven tests carry parsed() objects as columns; a record
// meant to fail goes through failedAt(), which turns the thrown ModelReadError into plain text
// that can be compared with the row's path. The results table holds whole CampaignResult values,
// so the type has to be known to QVariant, through which QTest columns and QFETCH pass their data.
// The tests share no state and can run in any order.
Q_DECLARE_METATYPE(CampaignResult)

namespace {

// A literal that is not a valid JSON object gives an empty object here and raises nothing, so a
// typo in a test string shows up as missing members, not as a parse failure.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// The key path a failed read names; empty when the read went through.
template <class Record> QString failedAt(const QJsonObject& json) {
    // The record read is thrown away, since what matters is whether the read threw. An exception
    // of another type passes through to the caller.
    try {
        Record::fromJson(json);
    } catch (const ModelReadError& error) {
        return error.path();
    }
    // The rows of recordsThatFail_data all expect a path with text in it, so a read that wrongly
    // goes through ends as a mismatch there.
    return QString();
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the rows of the one
// with the same name before it. Rename both together, or the test loses its rows.
class CampaignRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void campaigns() {
        const CampaignSummary full =
            CampaignSummary::fromJson(parsed(R"({"id":"c1","name":"Весна","channel":"TELEGRAM",
            "status":"PAUSED","treatment":900,"control":100,"offerType":"BONUS","bonusAmount":500.5,"bonusLifetimeDays":30})"));
        QCOMPARE(full.id, u"c1"_s);
        // The tab has no label of its own for TELEGRAM and shows it as another channel, yet the
        // record keeps the code unchanged.
        QCOMPARE(full.channel, u"TELEGRAM"_s);
        QCOMPARE(full.status, u"PAUSED"_s);
        QCOMPARE(full.treatment, 900);
        QCOMPARE(full.control, 100);
        // The amount comes as a JSON number and is held as text, 500.5 becoming "500.5"; the
        // lifetime beside it stays a whole number.
        QCOMPARE(full.bonusAmount, std::optional(u"500.5"_s));
        QCOMPARE(full.bonusLifetimeDays, std::optional<qint64>(30));
        const CampaignSummary bare = CampaignSummary::fromJson(parsed(R"({"id":42})"));
        // A campaign's id may come as a number and is turned into text. A template's id may not:
        // recordsThatFail_data has a row where 7 fails the read.
        QCOMPARE(bare.id, u"42"_s);
        // A missing offer type reads as the code NONE, not as empty text. Missing counts read as
        // 0, while the bonus members stay unset, so that absent can be told from zero.
        QCOMPARE(bare.offerType, u"NONE"_s);
        QCOMPARE(bare.treatment, 0);
        QVERIFY(!bare.bonusAmount && !bare.bonusLifetimeDays);
    }

    void campaignResults_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<CampaignResult>("expected");
        // Figures end as text whichever way they came: opened arrives as "5" and delivered as 9,
        // and both are held as digits. Text is not reformatted, so "90000.00" keeps its zeros. The
        // CONTROL group names two members and leaves the others at their defaults.
        QTest::newRow("full")
            << parsed(R"({"name":"Весна","attributionDays":7,"attributionEndsAt":"2026-03-08T19:00:00Z",
            "messages":{"sent":10,"delivered":9,"opened":"5","clicked":2,"deferred":1,"skipped":0,"failed":3},
            "groups":[{"group":"TREATMENT","customers":900,"buyers":45,"orders":50,"revenue":"90000.00",
                       "grossProfit":40000.5,"avgCheck":1800,"repeatBuyers":3,"discountCost":"1500","redeemedBonus":0},
                      {"group":"CONTROL","customers":100}],
            "conversionUplift":-1.25})")
            << CampaignResult{.name = u"Весна"_s,
                              .messages = {.sent = u"10"_s,
                                           .delivered = u"9"_s,
                                           .opened = u"5"_s,
                                           .clicked = u"2"_s,
                                           .deferred = u"1"_s,
                                           .skipped = u"0"_s,
                                           .failed = u"3"_s},
                              .attributionDays = u"7"_s,
                              .attributionEndsAt = u"2026-03-08T19:00:00Z"_s,
                              .groups = {{.group = u"TREATMENT"_s,
                                          .customers = u"900"_s,
                                          .buyers = u"45"_s,
                                          .orders = u"50"_s,
                                          .revenue = u"90000.00"_s,
                                          .grossProfit = u"40000.5"_s,
                                          .avgCheck = u"1800"_s,
                                          .repeatBuyers = u"3"_s,
                                          .discountCost = u"1500"_s,
                                          .redeemedBonus = u"0"_s},
                                         {.group = u"CONTROL"_s, .customers = u"100"_s}},
                              .conversionUplift = u"-1.25"_s};
        QTest::newRow("members missing") << QJsonObject{} << CampaignResult{};
        // Both elements of groups give an empty group: the object whose members have the wrong
        // types and the bare number 3. An unreadable element keeps its place in the list, so two
        // groups are expected, not none. The messages array likewise counts as no messages at all.
        QTest::newRow("members of another type")
            << parsed(R"({"name":5,"attributionDays":true,"attributionEndsAt":20260308,"messages":[1],
                "groups":[{"group":7,"customers":null,"revenue":{"v":1},"avgCheck":false}, 3],
                "conversionUplift":"n/a"})")
            // An uplift that came as text stays text: the window shows what the server wrote.
            << CampaignResult{.groups = {CampaignResultGroup{}, CampaignResultGroup{}},
                              .conversionUplift = u"n/a"_s};
        // The number does not fit in 32 bits, and writing it as a double with six significant
        // digits would give 1.23457e+13, so this row guards the way numbers are turned into text.
        QTest::newRow("a large count keeps its digits")
            << parsed(R"({"messages":{"sent":12345678901234}})")
            << CampaignResult{.messages = {.sent = u"12345678901234"_s}};
    }
    void campaignResults() {
        QFETCH(QJsonObject, json);
        QFETCH(CampaignResult, expected);
        const CampaignResult read = CampaignResult::fromJson(json);
        // These fields are compared singly because QCOMPARE prints both values on a mismatch,
        // while the QVERIFY at the end can say no more than that the records differ. That last
        // check leaves the remaining fields, such as messages.opened, to the record's own
        // comparison.
        QCOMPARE(read.name, expected.name);
        QCOMPARE(read.messages.sent, expected.messages.sent);
        QCOMPARE(read.attributionDays, expected.attributionDays);
        QCOMPARE(read.attributionEndsAt, expected.attributionEndsAt);
        QCOMPARE(read.groups.size(), expected.groups.size());
        QCOMPARE(read.conversionUplift, expected.conversionUplift);
        QVERIFY(read == expected);
    }

    void sendAndCreateAnswers() {
        // The counts of a send answer are whole numbers here, unlike the text figures of
        // CampaignResult. An answer without messages reads as zeros.
        const CampaignSendResult sent = CampaignSendResult::fromJson(
            parsed(R"({"messages":{"sent":90,"deferred":5,"skipped":5,"failed":1}})"));
        QCOMPARE(sent.sent, 90);
        QCOMPARE(sent.deferred, 5);
        QCOMPARE(sent.skipped, 5);
        QCOMPARE(CampaignSendResult::fromJson(QJsonObject{}).sent, 0);
        const CampaignCreated made =
            CampaignCreated::fromJson(parsed(R"({"id":"c9","treatment":900,"control":100})"));
        QCOMPARE(made.treatment, 900);
        QCOMPARE(made.control, 100);
        // An answer with no members at all still reads, so the id is not required here as it is in
        // CampaignSummary.
        QCOMPARE(CampaignCreated::fromJson(QJsonObject{}).control, 0);
    }

    void recordsThatFail_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("path");
        // The first column picks the reader in recordsThatFail. Paths join nested members with
        // dots and give list elements a zero-based index in brackets.
        QTest::newRow("campaign without an id") << u"campaign"_s << QJsonObject{} << u"id"_s;
        QTest::newRow("campaign count out of range")
            << u"campaign"_s << parsed(R"({"id":"c","treatment":1e30})") << u"treatment"_s;
        QTest::newRow("campaign name of another type")
            << u"campaign"_s << parsed(R"({"id":"c","name":5})") << u"name"_s;
        // The first guest is whole and the second has no id, hence index 1. One bad guest fails
        // the whole audience.
        QTest::newRow("a listed guest without an id")
            << u"audience"_s << parsed(R"({"people":[{"id":"g1"},{"name":"Дана"}]})") << u"people[1].id"_s;
        QTest::newRow("a count with a fraction")
            << u"audience"_s << parsed(R"({"notReceive":{"removed":1.5}})") << u"notReceive.removed"_s;
        QTest::newRow("template id as a number") << u"template"_s << parsed(R"({"id":7})") << u"id"_s;
        QTest::newRow("template truth of another type")
            << u"template"_s << parsed(R"({"id":"t","active":"yes"})") << u"active"_s;
        // Digits in quotes are not taken for a number here, though CampaignResult accepts them.
        QTest::newRow("promo code uses as text")
            << u"code"_s << parsed(R"({"id":"p","code":"A","used":"3"})") << u"used"_s;
        QTest::newRow("promo code without its code") << u"code"_s << parsed(R"({"id":"p"})") << u"code"_s;
        // A missing messages member reads as zeros, but one of the wrong type fails, even an empty
        // array.
        QTest::newRow("send counts of another type")
            << u"sent"_s << parsed(R"({"messages":[]})") << u"messages"_s;
        QTest::newRow("send count with a fraction")
            << u"sent"_s << parsed(R"({"messages":{"sent":1.5}})") << u"messages.sent"_s;
        QTest::newRow("created group size out of range")
            << u"created"_s << parsed(R"({"treatment":1e30})") << u"treatment"_s;
    }
    void recordsThatFail() {
        QFETCH(QString, record);
        QFETCH(QJsonObject, json);
        QFETCH(QString, path);
        // The last branch takes any name not matched above, so a new record type needs its own
        // branch or its rows would be read as promo codes.
        const QString at = record == u"campaign"   ? failedAt<CampaignSummary>(json)
                           : record == u"audience" ? failedAt<AudiencePreview>(json)
                           : record == u"template" ? failedAt<MessageTemplate>(json)
                           : record == u"sent"     ? failedAt<CampaignSendResult>(json)
                           : record == u"created"  ? failedAt<CampaignCreated>(json)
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
        // noConsent 3 + contactLimit 2 + removed 1 = 6; the 4 under later and the 12 under control
        // are not added in.
        QCOMPARE(p.notReceiving(), 6);
        QCOMPARE(p.people.size(), 2);
        QCOMPARE(p.people[0].name, std::optional(u"Дана"_s));
        QCOMPARE(p.people[0].state, u"BLOCKED"_s);
        QVERIFY(p.people[0].manual);
        // A guest's id may come as a number, and a guest without a name leaves it unset, not
        // empty.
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
        // This template is active, has a waName, names HAND as its approver and has no approvedAt;
        // a DISABLED metaStatus does not stand in the way. The two checks below give the opposite
        // answer for META as the approver and for a template that already has an approval date.
        QVERIFY(t.approvable());
        QVERIFY(
            !MessageTemplate::fromJson(parsed(R"({"id":"t","waName":"a","active":true,"approvalBy":"META"})"))
                 .approvable());
        QVERIFY(!MessageTemplate::fromJson(
                     parsed(R"({"id":"t","waName":"a","active":true,"approvedAt":"2026-01-01"})"))
                     .approvable());
        // The lower end of the same range: -3 is raised to 0 and the read goes through, whereas a
        // campaign's count out of range fails the record.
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
        // The id and the code are the least a promo code needs. Limits that did not come stay
        // unset, which is not the same as a limit of 0.
        const PromoCode bare = PromoCode::fromJson(parsed(R"({"id":"p2","code":"X"})"));
        QVERIFY(!bare.active);
        QCOMPARE(bare.used, 0);
        QVERIFY(!bare.maxUsesTotal && !bare.maxUsesPerCustomer && !bare.validTo);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output included below has to come
// after it.
TABRO_TEST(CampaignRecordsTest)
#include "campaign_records_test.moc"
