// The courier statistics through the fake server: one query for the report and its export,
// in order, never with the channel.
#include "../reports/reports_fixture.h"
#include "api/api_exception.h"
#include "state/delivery/courier_stats_api.h"
#include "test_main.h"

#include <QTest>

namespace {
using Call = std::function<QCoro::Task<void>(CourierStatsApi&)>;

// The range is fixed to 1–9 March 2025, which gives the from and to of each expected query. The
// channel is optional so that a row can set one and show that the query leaves it out.
ReportFilter filterOf(ReportScope scope, std::optional<QString> channel = std::nullopt) {
    return ReportFilter{.from = QDate(2025, 3, 1), .to = QDate(2025, 3, 9), .scope = scope, .channel = channel};
}

// With both ids unset, neither cityId nor restaurantId is expected in the query; kCity and kBranch
// set one each.
const ReportScope kNetwork{};
const ReportScope kCity{.cityId = u"c1"_s, .restaurantId = std::nullopt};
const ReportScope kBranch{.cityId = std::nullopt, .restaurantId = u"r1"_s};

// Drops the report so that this wrapper and csv both fit Call, whatever the API methods return.
// Filter and courier are taken by value because a coroutine keeps its own copies of value
// parameters, while api is only referenced and must outlive the task.
QCoro::Task<void> report(CourierStatsApi& api, ReportFilter filter, std::optional<QString> courier) {
    co_await api.courierReport(std::move(filter), std::move(courier));
}
QCoro::Task<void> csv(CourierStatsApi& api, ReportFilter filter, QStringList sections,
                      std::optional<QString> courier) {
    co_await api.courierReportCsv(std::move(filter), std::move(sections), std::move(courier));
}
} // namespace

// Lets a std::function travel through QVariant, which QTest's data columns and QFETCH need. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class CourierStatsApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void queries_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        auto row = [](const char* name, Call call, const char* path, const char* query) {
            QTest::newRow(name) << call << QString(path) << QString(query);
        };
        row("network with a courier", [](CourierStatsApi& a) { return report(a, filterOf(kNetwork), u"u7"_s); },
            "couriers", "from=2025-03-01&to=2025-03-09&courierUserId=u7");
        row("network", [](CourierStatsApi& a) { return report(a, filterOf(kNetwork), std::nullopt); },
            "couriers", "from=2025-03-01&to=2025-03-09");
        row("city", [](CourierStatsApi& a) { return report(a, filterOf(kCity), std::nullopt); }, "couriers",
            "from=2025-03-01&to=2025-03-09&cityId=c1");
        row("branch, a channel set and not sent",
            [](CourierStatsApi& a) { return report(a, filterOf(kBranch, u"APP"_s), u"u7"_s); }, "couriers",
            "from=2025-03-01&to=2025-03-09&restaurantId=r1&courierUserId=u7");
        // The sections are not in alphabetical order, so sorting them on the way would change the
        // query and fail this row.
        row("export, sections in the caller's order",
            [](CourierStatsApi& a) {
                return csv(a, filterOf(kBranch, u"APP"_s), {u"summary"_s, u"zones"_s, u"cash"_s}, u"u7"_s);
            },
            "couriers/export", "from=2025-03-01&to=2025-03-09&restaurantId=r1&courierUserId=u7&sections=summary,zones,cash");
        // An empty list still sends the key, as sections= with no value, whereas an absent courier
        // sends no key.
        row("export, no sections", [](CourierStatsApi& a) { return csv(a, filterOf(kNetwork), {}, std::nullopt); },
            "couriers/export", "from=2025-03-01&to=2025-03-09&sections=");
    }
    void queries() {
        QFETCH(Call, call);
        QFETCH(QString, path);
        QFETCH(QString, query);
        auto f = reportsFixture();
        f->server.on("GET", "/api/v1/delivery-stats/couriers", FakeResponse::json(QJsonObject{{"couriers", QJsonArray{}}}));
        f->server.on("GET", "/api/v1/delivery-stats/couriers/export", FakeResponse::text("a;b\n", 200, "text/csv"));
        // Forgets whatever was sent during the setup, so that the size check below counts only the
        // row's own call.
        f->server.clearLog();
        CourierStatsApi api(*f->controller);
        awaitTask(call(api));
        // The row's path is part of the lookup, so a request to the other endpoint leaves this
        // list empty and fails the size check before first() is reached.
        const QList<FakeRequest> sent = f->server.requests("GET", QByteArray("/api/v1/delivery-stats/").append(path.toLatin1()));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentQuery(sent.first()), query);
    }

    void answers() {
        auto f = reportsFixture();
        const QJsonObject figures{
            {"couriers",
             QJsonArray{QJsonObject{
                 {"userId", "u7"}, {"name", "Ерлан"}, {"main", QJsonObject{{"deliveries", 12}}}}}}};
        f->server.on("GET", "/api/v1/delivery-stats/couriers", FakeResponse::json(figures));
        // The answer starts with the three bytes of a UTF-8 byte order mark; the text compared
        // below begins with the heading itself, so the mark must be gone by then.
        f->server.on("GET", "/api/v1/delivery-stats/couriers/export",
                     FakeResponse::text("\xEF\xBB\xBF" "Курьер;Заказы\n", 200, "text/csv"));
        CourierStatsApi api(*f->controller);
        const CourierStatsReport report = awaitTask(api.courierReport(filterOf(kBranch)));
        QCOMPARE(report.couriers.size(), 1);
        QCOMPARE(report.couriers[0].userId, std::optional<QString>(u"u7"_s));
        QCOMPARE(report.couriers[0].name, u"Ерлан"_s);
        QCOMPARE(report.couriers[0].deliveries, std::optional<QString>(u"12"_s));
        QCOMPARE(awaitTask(api.courierReportCsv(filterOf(kBranch), {u"summary"_s})), u"Курьер;Заказы\n"_s);
    }

    void failures() {
        auto f = reportsFixture();
        f->server.on("GET", "/api/v1/delivery-stats/couriers", FakeResponse::error(403, "FORBIDDEN", "Нет доступа"));
        f->server.clearLog();
        CourierStatsApi api(*f->controller);
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(api.courierReport(filterOf(kBranch))));
        // An invalid QDate must be refused before anything is sent. The counts at the end show it:
        // the one report request is the 403 above, and the export has none.
        ReportFilter noDay = filterOf(kBranch);
        noDay.to = QDate();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, awaitTask(api.courierReport(noDay)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, awaitTask(api.courierReportCsv(noDay, {u"summary"_s})));
        QCOMPARE(f->server.requests("GET", "/api/v1/delivery-stats/couriers").size(), 1);
        QVERIFY(f->server.requests("GET", "/api/v1/delivery-stats/couriers/export").isEmpty());
    }
};

TABRO_TEST(CourierStatsApiTest)
#include "courier_stats_api_test.moc"
