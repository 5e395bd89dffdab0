// Every analytics call through the fake server: method, path and the query in its order, or
// the body; malformed answers; and the analytics rights.
#include "api/api_exception.h"
#include "reports_fixture.h"
#include "state/reports/analytics_api.h"
#include "test_main.h"

#include <QTest>

namespace {
using Call = std::function<QCoro::Task<void>(BusinessController&, const ReportFilter&)>;

// Takes the task by value, so this coroutine keeps it alive until it finishes. The answer is
// thrown away, while an exception still passes through to whoever awaits. Calls with different
// result types can thus share the one Call signature of the table.
template <typename T> QCoro::Task<void> dropResult(QCoro::Task<T> task) {
    co_await std::move(task);
}

// Nine days, 1 to 9 March 2025, for the restaurant r1 and no city. By default the channel is APP;
// with false it is left unset.
ReportFilter sample(bool channel = true) {
    return ReportFilter{.from = QDate(2025, 3, 1),
                        .to = QDate(2025, 3, 9),
                        .scope = {.cityId = std::nullopt, .restaurantId = "r1"},
                        .channel = channel ? std::optional<QString>("APP") : std::nullopt};
}

// The query text that the dates and scope of sample() must turn into, so the two change together.
// The channel is not in it, because the purchase rows expect a query without one.
const QString kPeriod = u"from=2025-03-01&to=2025-03-09&restaurantId=r1"_s;
} // namespace

// QTest columns hold only types known to the meta-type system, and std::function is not one by
// itself. The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class AnalyticsApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // One row for each request: a call that gets the controller and the sample filter, then what
    // must reach the server. The column names have to match the QFETCH names in calls().
    void calls_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QJsonValue>("body");
        const QJsonValue none;
        // A body left out is a null QJsonValue, which calls() takes as "do not compare the body".
        // Rows that expect a JSON body therefore have to pass it.
        auto row = [&](const char* name, Call call, const char* method, const char* path, QString query,
                       QJsonValue body = QJsonValue()) {
            QTest::newRow(name) << call << QString(method) << QString(path) << query << body;
        };
        // An empty row list is still sent, as "rows=", while columns, filters and sort that were
        // not given leave no parameter at all. Lists are joined with commas.
        row(
            "pivot, no rows, no columns, no sort",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::pivot(c, {.filter = f, .measures = {"revenue", "orders"}}));
            },
            "GET", "/analytics/pivot", kPeriod + "&channel=APP&rows=&measures=revenue,orders");
        // Pins the order of the parameters: rows, columns, measures, filters, sort. No direction
        // is given here, yet sortDirection=desc is expected, so descending is the default once a
        // sort is set. The filters travel as compact JSON, an object of key lists.
        row(
            "pivot, all parts",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::pivot(c, {.filter = f,
                                                           .rows = {"branch", "date"},
                                                           .columns = {"channel"},
                                                           .measures = {"revenue"},
                                                           .filters = FigureFilters().keys(u"branch"_s, {u"r1"_s}),
                                                           .sort = u"revenue"_s}));
            },
            "GET", "/analytics/pivot",
            kPeriod +
                "&channel=APP&rows=branch,date&columns=channel&measures=revenue&filters={\"branch\":[\"r1\"]}"
                "&sort=revenue&sortDirection=desc");
        // A direction given by the caller replaces the default desc.
        row(
            "pivot, ascending",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(
                    AnalyticsApi::pivot(c, {.filter = f,
                                             .rows = {"item"},
                                             .measures = {"quantity"},
                                             .sort = u"quantity"_s,
                                             .direction = u"asc"_s}));
            },
            "GET", "/analytics/pivot",
            kPeriod + "&channel=APP&rows=item&measures=quantity&sort=quantity&sortDirection=asc");
        row(
            "pivot views",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::pivotViews(c));
            },
            "GET", "/analytics/pivot-views", "");
        // A private view sends no "shared" member. The body is compared whole, so even "shared":
        // false would fail this row.
        row(
            "save a private view",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(
                    AnalyticsApi::savePivotView(c, "Дни", QJsonObject{{"rows", QJsonArray{"date"}}}, false));
            },
            "POST", "/analytics/pivot-views", "",
            QJsonObject{{"name", "Дни"}, {"definition", QJsonObject{{"rows", QJsonArray{"date"}}}}});
        // An empty definition is still sent as an empty object, and only the shared view carries
        // the extra member.
        row(
            "save a shared view",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::savePivotView(c, "Дни", QJsonObject{}, true));
            },
            "POST", "/analytics/pivot-views", "",
            QJsonObject{{"name", "Дни"}, {"definition", QJsonObject{}}, {"shared", true}});
        // The call has no result to drop, so its task is returned as it is. The id holds a slash,
        // and the request is looked up under a path that ends in v/1.
        row(
            "delete a view",
            [](BusinessController& c, const ReportFilter&) {
                return AnalyticsApi::deletePivotView(c, "v/1");
            },
            "DELETE", "/analytics/pivot-views/v/1", "");
        row(
            "settings",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::analyticsSettings(c));
            },
            "GET", "/analytics/settings", "");
        // Each setting becomes a member named by its key, and the field that was filled decides
        // its JSON type: the decimal "30" stays a string, the whole 40 is a number. The reason
        // sits beside them in the same object.
        row(
            "save settings",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::saveAnalyticsSettings(
                    c, {{.key = "costTarget", .decimal = "30"}, {.key = "ordersTarget", .whole = 40}}, "Сезон"));
            },
            "PUT", "/analytics/settings", "",
            QJsonObject{{"costTarget", "30"}, {"ordersTarget", 40}, {"reason", "Сезон"}});
        row(
            "cashiers",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::cashiers(c, f));
            },
            "GET", "/analytics/cashiers", kPeriod + "&channel=APP");
        row(
            "cost",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::costReport(c, f));
            },
            "GET", "/analytics/cost", kPeriod + "&channel=APP");
        row(
            "menu",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::menuAbc(c, f));
            },
            "GET", "/analytics/menu-abc", kPeriod + "&channel=APP");
        // Unsold takes a scope and not a filter, so no dates are sent. A scope with neither city
        // nor restaurant means an empty query.
        row(
            "unsold, network",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::unsold(c, ReportScope{}));
            },
            "GET", "/analytics/unsold", "");
        // With only the city set, cityId is the single parameter.
        row(
            "unsold, city",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(
                    AnalyticsApi::unsold(c, ReportScope{.cityId = "c1", .restaurantId = std::nullopt}));
            },
            "GET", "/analytics/unsold", "cityId=c1");
        // The sample filter does carry the channel APP, but the expected query has none: purchases
        // must drop it rather than rely on the caller to clear it.
        row(
            "purchases, never a channel",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::purchases(c, f, "supplier"));
            },
            "GET", "/analytics/purchases", kPeriod + "&by=supplier");
        row(
            "purchase prices",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::purchasePrices(c, f));
            },
            "GET", "/analytics/purchase-prices", kPeriod);
        // The query order is fixed by the API function: supplierProductId, supplierId, itemId,
        // although the fields are given here the other way round.
        row(
            "purchase lines",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::purchaseLines(
                    c, {.filter = f, .itemId = u"i1"_s, .supplierId = u"s1"_s, .supplierProductId = u"p1"_s}));
            },
            "GET", "/analytics/purchase-lines", kPeriod + "&supplierProductId=p1&supplierId=s1&itemId=i1");
        // Ids that are not set leave no empty parameters behind.
        row(
            "purchase lines of an item",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::purchaseLines(c, {.filter = f, .itemId = u"i1"_s}));
            },
            "GET", "/analytics/purchase-lines", kPeriod + "&itemId=i1");
        // The offset counts rows and not pages: 200 with the default limit of 100 asks for the
        // third page. The filters and the staff flag come before the paging.
        row(
            "orders",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(
                    AnalyticsApi::analyticsOrders(c, {.filter = f,
                                                       .filters = FigureFilters().keys(u"item"_s, {u"x"_s}),
                                                       .offset = 200,
                                                       .staffSales = true}));
            },
            "GET", "/analytics/orders",
            kPeriod + "&channel=APP&filters={\"item\":[\"x\"]}&staffSales=true&offset=200&limit=100");
        // Without options the paging is still sent, as offset=0 and limit=100, while filters and
        // staffSales are absent.
        row(
            "orders, plain",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::analyticsOrders(c, {.filter = f}));
            },
            "GET", "/analytics/orders", kPeriod + "&channel=APP&offset=0&limit=100");
        // "repeated" is not set here and so is not sent; the next row shows the difference from an
        // explicit false.
        row(
            "repeat guests",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::repeatGuests(c, {.filter = f, .variantId = "v1", .offset = 100}));
            },
            "GET", "/analytics/menu-abc/repeat-guests",
            kPeriod + "&channel=APP&variantId=v1&offset=100&limit=100");
        // A "repeated" of false is a choice of its own and must reach the server, so it may not be
        // treated like an unset value. The limit given here replaces the default 100.
        row(
            "repeat guests, repeated, 500",
            [](BusinessController& c, const ReportFilter& f) {
                return dropResult(AnalyticsApi::repeatGuests(
                    c, {.filter = f, .variantId = "v1", .offset = 0, .repeated = false, .limit = 500}));
            },
            "GET", "/analytics/menu-abc/repeat-guests",
            kPeriod + "&channel=APP&variantId=v1&repeated=false&offset=0&limit=500");
        row(
            "forecast",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::salesForecast(c, "r1"));
            },
            "GET", "/analytics/forecast", "restaurantId=r1");
        // The date goes out in ISO form, year first, after the restaurant.
        row(
            "plan",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(AnalyticsApi::forecastPlan(c, "r1", QDate(2025, 3, 6)));
            },
            "GET", "/analytics/plan", "restaurantId=r1&date=2025-03-06");
        row(
            "hints",
            [](BusinessController& c, const ReportFilter&) { return dropResult(AnalyticsApi::hints(c)); },
            "GET", "/analytics/hints", "");
        // The caller gives only restaurantId; scopeType RESTAURANT is added by createTask. The
        // path is /tasks, outside the analytics routes.
        row(
            "task from a hint",
            [](BusinessController& c, const ReportFilter&) {
                return dropResult(
                    AnalyticsApi::createTask(c, {.title = "Списания",
                                                  .description = "Проверить списания",
                                                  .priority = "HIGH",
                                                  .restaurantId = "r1",
                                                  .assigneeId = "u2"}));
            },
            "POST", "/tasks", "",
            QJsonObject{{"title", "Списания"},
                        {"description", "Проверить списания"},
                        {"priority", "HIGH"},
                        {"scopeType", "RESTAURANT"},
                        {"restaurantId", "r1"},
                        {"assigneeId", "u2"}});
        Q_UNUSED(none);
    }
    // Runs one row: makes the call against a new fixture, then looks at what the server logged.
    // What the call returned is not checked.
    void calls() {
        QFETCH(Call, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QJsonValue, body);
        auto f = reportsFixture();
        // One answer has to suit every GET row: it is an object, as the reports need, and has an
        // "items" list, as the views need. Without it a call would throw before its request could
        // be compared.
        f->server.on("GET", "/api/v1/analytics/**", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // From here on the log holds only what the call itself sends, which the count of exactly
        // one below relies on.
        f->server.clearLog();
        awaitTask(call(*f->controller, sample()));
        // The search is by method and path, so a wrong one shows as a count of 0 and a doubled
        // request as 2. The count is checked before first() is used, which needs a list that is
        // not empty.
        const QList<FakeRequest> sent = f->server.requests(method.toLatin1(), "/api/v1" + path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentQuery(sent.first()), query);
        // Null marks a row without an expected body, as all GET rows and the DELETE row are.
        if (!body.isNull())
            QCOMPARE(sent.first().json(), body);
        // Every request that changes something must carry the key; only its presence is checked,
        // not its value.
        if (method != "GET")
            QVERIFY(sent.first().hasHeader("Idempotency-Key"));
    }

    // A report answer that is no object, and a views list without items, are unclear answers.
    void malformedAnswers() {
        auto f = reportsFixture();
        // Valid JSON of the wrong shape: an array where the report has to be an object.
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(QJsonArray{1, 2}));
        // This answer is an object, but its list is under "views" and not "items". It must throw
        // instead of passing for an empty list of views.
        f->server.on("GET", "/api/v1/analytics/pivot-views",
                     FakeResponse::json(QJsonObject{{"views", QJsonArray{}}}));
        // The answer to a write is read as well: a bare string in place of the created task
        // throws, though the server did take the request.
        f->server.on("POST", "/api/v1/tasks", FakeResponse::json(QJsonValue("made")));
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 awaitTask(AnalyticsApi::costReport(*f->controller, sample())));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(AnalyticsApi::pivotViews(*f->controller)));
        QVERIFY_THROWS_EXCEPTION(
            FormatException, awaitTask(AnalyticsApi::createTask(*f->controller, {.title = "t",
                                                                 .description = "d",
                                                                 .priority = "LOW",
                                                                 .restaurantId = "r1",
                                                                 .assigneeId = "u"})));
        // A refusal by the server is a different failure from an answer that cannot be read: the
        // 403 arrives as ApiException, not as FormatException.
        f->server.on("GET", "/api/v1/analytics/menu-abc",
                     FakeResponse::error(403, "FORBIDDEN", "Нет доступа"));
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(AnalyticsApi::menuAbc(*f->controller, sample())));
    }

    // Each row gives the user's rights and the module switches, then five expected flags. Their
    // order is that of the list built in rights().
    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QJsonObject>("modules");
        QTest::addColumn<QList<bool>>("expected"); // analytics, cost, purchases, share, tasks
        // A module that is not listed counts as switched on.
        QTest::newRow("analytics, module unlisted")
            << QStringList{"analytics.view"} << QJsonObject{} << QList<bool>{true, true, true, false, false};
        // The switch closes only the analytics flag; cost and purchases stay open through the
        // right itself.
        QTest::newRow("analytics, module off")
            << QStringList{"analytics.view"} << QJsonObject{{"analytics", false}}
            << QList<bool>{false, true, true, false, false};
        // period.close opens the same three flags as analytics.view.
        QTest::newRow("period close, module on")
            << QStringList{"period.close"} << QJsonObject{{"analytics", true}}
            << QList<bool>{true, true, true, false, false};
        // Posting receipts is enough for purchase analytics, but for neither cost nor the other
        // reports.
        QTest::newRow("receipts only")
            << QStringList{"receipt.post"} << QJsonObject{} << QList<bool>{false, false, true, false, false};
        // Sharing views and creating tasks each have their own right, and neither opens a report.
        QTest::newRow("share and tasks") << QStringList{"analytics.views.share", "task.create"}
                                         << QJsonObject{} << QList<bool>{false, false, false, true, true};
        // Rights are compared as whole names, so "analytics" does not stand for "analytics.view".
        QTest::newRow("a prefix is no right")
            << QStringList{"analytics"} << QJsonObject{} << QList<bool>{false, false, false, false, false};
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(QJsonObject, modules);
        QFETCH(QList<bool>, expected);
        auto f = reportsFixture(rights, modules);
        const BusinessController& c = *f->controller;
        // The order must stay that of the expected column. A failed QCOMPARE on lists names the
        // first index that differs, so index 1, for example, points to canSeeCost.
        const QList<bool> got{AnalyticsApi::canSeeAnalytics(c), AnalyticsApi::canSeeCost(c),
                              AnalyticsApi::canSeePurchaseAnalytics(c), AnalyticsApi::canShareViews(c),
                              AnalyticsApi::canCreateTasks(c)};
        QCOMPARE(got, expected);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would not be built in.
TABRO_TEST(AnalyticsApiTest)
#include "analytics_api_test.moc"
