// The loyalty calls: what reaches the server for each, which answers fail, the caller's keys,
// and the rights getters.
#include "loyalty_fixture.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

template <typename T> bool fails(QCoro::Task<T>&& task) {
    try {
        awaitTask(std::move(task));
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

const QJsonObject kWallet{{"balance", "10"}, {"available", "10"}, {"expiring", QJsonArray{}}, {"history", QJsonArray{}}};

} // namespace

class LoyaltyCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallAsTheServerExpects() {
        auto f = loyaltyFixture({});
        const QString b = kCrmBase;
        // An object that also reads as one record of every list.
        const QJsonObject items{{"items", QJsonArray{QJsonObject{{"id", "x1"}, {"code", "X1"}}}}};
        for (const QByteArray method : {"GET", "POST", "PUT"})
            f->server.on(method, b + "/**", FakeResponse::json(items));
        f->server.on("GET", b + "/loyalty/customers/*/wallet", FakeResponse::json(kWallet));
        f->server.on("POST", b + "/loyalty/customers/*/*", FakeResponse::json(kWallet));
        const QJsonObject settings{{"current", QJsonObject{{"versionNo", 1},
                                                           {"lifetimeDays", 365},
                                                           {"spendMaxPercent", "30"},
                                                           {"earnWithSpend", true},
                                                           {"spendWithPromotions", true},
                                                           {"earnOnAggregators", false}}}};
        f->server.on("GET", b + "/loyalty/settings", FakeResponse::json(settings));
        f->server.on("POST", b + "/loyalty/settings/versions", FakeResponse::json(settings));
        QVERIFY(allAnswered(*f->controller->api().client()));
        f->server.clearLog();
        LoyaltyApi api(*f->controller);
        const BonusProgramDraft draft{
            .lifetimeDays = 365, .spendMaxPercent = u"30"_s, .comment = u"Кешбэк"_s};
        awaitTask(api.loyaltySettings());
        awaitTask(api.newLoyaltySettings(draft, u"key-settings"_s));
        QCOMPARE(awaitTask(api.cashbackRules()).size(), 1);
        const NewCashbackRule rule{
            .code = u"CASH5"_s, .name = u"Кешбэк"_s, .value = u"5"_s, .channels = {u"WEB"_s}};
        awaitTask(api.createCashbackRule(rule));
        awaitTask(api.archiveCashbackRule(u"r/1"_s, u"Старое"_s));
        awaitTask(api.promotions());
        awaitTask(api.promotionEconomics(u"p1"_s, std::nullopt, std::nullopt));
        awaitTask(api.promotionEconomics(u"p1"_s, QDate(2026, 3, 1), std::nullopt));
        awaitTask(api.promotionEconomics(u"p1"_s, QDate(2026, 3, 1), QDate(2026, 3, 31)));
        const PromotionVersion version{.name = u"Кешбэк"_s, .mechanic = u"PERCENT"_s};
        awaitTask(api.createPromotion(version, u"CASHBACK"_s));
        awaitTask(api.promotionVersion(u"p1"_s, version));
        awaitTask(api.archivePromotion(u"p1"_s, u"Закончилась"_s));
        awaitTask(api.promotionTemplates());
        awaitTask(api.savePromotionTemplate(
            u"t1"_s, {{.key = u"percent"_s, .decimal = u"10"_s}, {.key = u"days"_s, .whole = 30}}, 4));
        awaitTask(api.promoCodes());
        QCOMPARE(awaitTask(api.createPromoCodes({.promotionId = u"p1"_s, .count = 10})), 1);
        awaitTask(api.deactivatePromoCode(u"c1"_s, u"Утёк"_s));
        awaitTask(api.campaigns());
        awaitTask(api.campaign(u"k 1"_s));
        awaitTask(api.createCampaign({.name = u"Кешбэк"_s,
                                      .systemSegment = u"NEW"_s,
                                      .channel = u"SMS"_s,
                                      .body = u"Текст"_s,
                                      .controlPercent = u"10"_s,
                                      .attributionDays = 7,
                                      .offerType = u"NONE"_s}));
        awaitTask(api.sendCampaign(u"k1"_s));
        awaitTask(api.cancelCampaign(u"k1"_s, u"Ошибка в тексте"_s));
        awaitTask(api.previewAudience(
            {.pick = {.scope = u"ALL"_s}, .channel = u"SMS"_s, .list = u"RECEIVE"_s, .limit = 50}));
        awaitTask(api.messageTemplates());
        awaitTask(api.createTemplate(
            {.name = u"Кешбэк"_s, .channel = u"SMS"_s, .kind = u"MARKETING"_s, .body = u"Текст"_s}));
        awaitTask(api.approveTemplate(u"m1"_s));
        awaitTask(api.deactivateTemplate(u"m1"_s, u"Не нужен"_s));
        awaitTask(api.products());
        awaitTask(api.wallet(u"g1"_s));
        awaitTask(api.openingBonus(u"g1"_s, u"500"_s, u"CARD-7"_s, u"Перенос"_s));
        awaitTask(api.adjustBonus(u"g1"_s, u"-100"_s, u"Жалоба"_s));
        awaitTask(api.consentHistory(u"g1"_s));

        struct Expected {
            QByteArray method;
            QByteArray target;
            std::optional<QJsonValue> body{};
            // The caller's key, when the call takes one.
            QByteArray key{};
        };
        const QJsonValue reason = QJsonObject{{"reason", "x"}};
        QJsonObject withCode = version.toJson();
        withCode.insert("code", "CASHBACK");
        const QList<Expected> expected{
            {"GET", "/loyalty/settings"},
            {"POST", "/loyalty/settings/versions", draft.toJson(), "key-settings"},
            {"GET", "/loyalty/cashback-rules"},
            {"POST", "/loyalty/cashback-rules",
             QJsonObject{
                 {"code", "CASH5"}, {"name", "Кешбэк"}, {"percent", "5"}, {"channels", QJsonArray{"WEB"}}}},
            {"POST", "/loyalty/cashback-rules/r%2F1/archive", QJsonObject{{"reason", "Старое"}}},
            {"GET", "/promotions"},
            {"GET", "/promotions/p1/economics"},
            {"GET", "/promotions/p1/economics?from=2026-03-01"},
            {"GET", "/promotions/p1/economics?from=2026-03-01&to=2026-03-31"},
            // The code goes with a new promotion only.
            {"POST", "/promotions", withCode},
            {"POST", "/promotions/p1/versions", version.toJson()},
            {"POST", "/promotions/p1/archive", QJsonObject{{"reason", "Закончилась"}}},
            {"GET", "/promotion-templates"},
            {"PUT", "/promotion-templates/t1",
             QJsonObject{{"values", QJsonObject{{"percent", "10"}, {"days", 30}}}, {"version", 4}}},
            {"GET", "/promo-codes"},
            {"POST", "/promo-codes", QJsonObject{{"promotionId", "p1"}, {"count", 10}}},
            {"POST", "/promo-codes/c1/deactivate", QJsonObject{{"reason", "Утёк"}}},
            {"GET", "/campaigns"},
            {"GET", "/campaigns/k%201"},
            {"POST", "/campaigns",
             QJsonObject{{"name", "Кешбэк"}, {"systemSegment", "NEW"}, {"channel", "SMS"}, {"body", "Текст"},
                         {"controlPercent", "10"}, {"attributionDays", 7}, {"offerType", "NONE"}}},
            {"POST", "/campaigns/k1/send", QJsonObject{}},
            {"POST", "/campaigns/k1/cancel", QJsonObject{{"reason", "Ошибка в тексте"}}},
            {"POST", "/crm/audiences/preview",
             QJsonObject{{"pick", QJsonObject{{"scope", "ALL"}, {"removeCustomerIds", QJsonArray{}}}},
                         {"channel", "SMS"}, {"list", "RECEIVE"}, {"limit", 50}}},
            {"GET", "/message-templates"},
            {"POST", "/message-templates",
             QJsonObject{{"name", "Кешбэк"}, {"channel", "SMS"}, {"kind", "MARKETING"}, {"body", "Текст"}}},
            {"POST", "/message-templates/m1/approve", QJsonObject{}},
            {"POST", "/message-templates/m1/deactivate", QJsonObject{{"reason", "Не нужен"}}},
            {"GET", "/products"},
            {"GET", "/loyalty/customers/g1/wallet"},
            {"POST", "/loyalty/customers/g1/opening-balance",
             QJsonObject{{"amount", "500"}, {"externalRef", "CARD-7"}, {"reason", "Перенос"}}},
            {"POST", "/loyalty/customers/g1/adjustments",
             QJsonObject{{"amount", "-100"}, {"reason", "Жалоба"}}},
            {"GET", "/crm/customers/g1/consent-history"},
        };
        QList<FakeRequest> r;
        for (const FakeRequest& request : f->server.requests())
            if (!request.path.endsWith(u"/branch-edge"))
                r.append(request);
        QCOMPARE(r.size(), expected.size());
        QSet<QByteArray> keys;
        for (qsizetype i = 0; i < r.size(); ++i) {
            const Expected& e = expected[i];
            QCOMPARE(r[i].method, e.method);
            QCOMPARE(r[i].rawTarget, QByteArray("/api/v1") + e.target);
            if (e.body)
                QCOMPARE(r[i].json(), *e.body);
            // {} is a body, never an empty one.
            if (e.body == QJsonValue(QJsonObject{}))
                QCOMPARE(r[i].body.trimmed(), QByteArray("{}"));
            QVERIFY2(!r[i].hasHeader("If-Match"), e.target.constData());
            if (e.method == "GET") {
                QVERIFY2(!r[i].hasHeader("Idempotency-Key"), e.target.constData());
            } else if (!e.key.isEmpty()) {
                QCOMPARE(r[i].header("Idempotency-Key"), e.key);
            } else {
                // A key of its own for every other write.
                QVERIFY2(!r[i].header("Idempotency-Key").isEmpty(), e.target.constData());
                QVERIFY(!keys.contains(r[i].header("Idempotency-Key")));
                keys.insert(r[i].header("Idempotency-Key"));
            }
        }
    }

    void itemsAnswersOfTheWrongShapeFail_data() {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<int>("count");  // -1: the call fails
        QTest::newRow("no items") << QJsonValue(QJsonObject{{"total", 0}}) << -1;
        QTest::newRow("items not a list") << QJsonValue(QJsonObject{{"items", QJsonObject{}}}) << -1;
        QTest::newRow("an element not an object")
            << QJsonValue(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "a"}}, 3}}}) << -1;
        QTest::newRow("not an object") << QJsonValue(QJsonArray{}) << -1;
        QTest::newRow("an empty list") << QJsonValue(QJsonObject{{"items", QJsonArray{}}}) << 0;
        QTest::newRow("two") << QJsonValue(QJsonObject{{"items", QJsonArray{QJsonObject{}, QJsonObject{}}}}) << 2;
    }
    void itemsAnswersOfTheWrongShapeFail() {
        QFETCH(QJsonValue, answer);
        QFETCH(int, count);
        auto f = loyaltyFixture({});
        f->server.on("GET", kCrmBase + "/promotions", FakeResponse::json(answer));
        f->server.on("GET", kCrmBase + "/promotions/p1/economics", FakeResponse::json(answer));
        LoyaltyApi api(*f->controller);
        if (count < 0) {
            QVERIFY(fails(api.promotions()));
        } else {
            QCOMPARE(awaitTask(api.promotions()).size(), count);
        }
        // An object call takes any object and refuses anything else.
        QCOMPARE(fails(api.promotionEconomics(u"p1"_s, std::nullopt, std::nullopt)), !answer.isObject());
    }

    void aWalletReadsAsTheServerCountsIt() {
        auto f = loyaltyFixture({});
        const QJsonObject answer{
            {"balance", QJsonValue()},
            {"available", 12.5},
            {"expiring", QJsonArray{QJsonObject{{"amount", "100.00"}, {"expiresAt", "2026-04-01"}}}},
            {"history", QJsonArray{movement(u"EARN"_s, u"200"_s), movement(u"OPENING"_s, u"50"_s, u"MIGRATION"_s, u"Перенос"_s)}}};
        f->server.on("GET", kCrmBase + "/loyalty/customers/g1/wallet", FakeResponse::json(answer));
        f->server.on("GET", kCrmBase + "/loyalty/customers/g2/wallet", FakeResponse::json(QJsonObject{{"history", 3}}));
        const BonusWallet w = awaitTask(LoyaltyApi(*f->controller).wallet(u"g1"_s));
        QVERIFY(!w.balance);
        QCOMPARE(w.available, u"12.5"_s);
        QCOMPARE(w.expiring.size(), 1);
        QCOMPARE(w.expiring[0].amount, u"100.00"_s);
        QCOMPARE(w.history.size(), 2);
        QCOMPARE(w.history[1].reason, u"Перенос"_s);
        QVERIFY(!w.history[0].reason);
        QVERIFY(w.hasOpening());
        QVERIFY(fails(LoyaltyApi(*f->controller).wallet(u"g2"_s)));
    }

    void theClientsOwnRetryReusesTheKey_data() {
        QTest::addColumn<QString>("call");
        QTest::newRow("opening") << u"opening-balance"_s;
        QTest::newRow("adjustment") << u"adjustments"_s;
        QTest::newRow("new key per call") << u"cashback-rules"_s;
    }
    void theClientsOwnRetryReusesTheKey() {
        QFETCH(QString, call);
        auto f = loyaltyFixture({});
        const QString path = call == u"cashback-rules" ? QString(kCrmBase + u"/loyalty/cashback-rules"_s)
                                                        : QString(kCrmBase + u"/loyalty/customers/g1/"_s + call);
        // The first attempt's answer is lost; the client sends once more on its own.
        f->server.queue("POST", path, FakeResponse::dropped());
        f->server.on("POST", path, FakeResponse::json(kWallet));
        LoyaltyApi api(*f->controller);
        if (call == u"opening-balance")
            awaitTask(api.openingBonus(u"g1"_s, u"5"_s, u"A"_s, u"Перенос"_s));
        else if (call == u"adjustments")
            awaitTask(api.adjustBonus(u"g1"_s, u"5"_s, u"Жалоба"_s));
        else
            awaitTask(api.createCashbackRule({}));
        const QList<FakeRequest> sent = f->server.requests("POST", path);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].header("Idempotency-Key"), sent[0].header("Idempotency-Key"));
        QCOMPARE(sent[1].body, sent[0].body);
    }

    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("held");  // see, manage, campaigns, send, adjust as 0/1
        QTest::newRow("none") << QStringList{"crm.view"} << u"00000"_s;
        QTest::newRow("loyalty.manage") << QStringList{"loyalty.manage"} << u"11000"_s;
        QTest::newRow("campaign.manage") << QStringList{"campaign.manage"} << u"10100"_s;
        QTest::newRow("campaign.send alone") << QStringList{"campaign.send"} << u"00010"_s;
        QTest::newRow("loyalty.adjust alone") << QStringList{"loyalty.adjust"} << u"00001"_s;
        QTest::newRow("a longer right is another") << QStringList{"loyalty.manage.all"} << u"00000"_s;
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(QString, held);
        // The flag does not matter to any of them.
        for (const bool flag : {true, false}) {
            auto f = loyaltyFixture(rights, flag);
            const LoyaltyApi api(*f->controller);
            const QString got = QString::number(LoyaltyApi::canSeeLoyalty(*f->controller)) +
                                QString::number(api.canManageLoyalty()) + QString::number(api.canManageCampaigns()) +
                                QString::number(api.canSendCampaigns()) + QString::number(api.canAdjustBonus());
            QCOMPARE(got, held);
        }
    }
};

TABRO_TEST(LoyaltyCallsTest)
#include "loyalty_calls_test.moc"
