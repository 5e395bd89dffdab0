/*
 * Builds the analytics requests and reads their answers into records. A typical report call goes
 * through _get, which runs a GET and unwraps the answer to an object, and then through
 * answerRecord, which reads that object into the named record type. Such methods are not
 * coroutines themselves and just return the inner task. Those with work left after the answer,
 * such as picking a list out of it, await the call in their own body. Writes go straight to the
 * API client with a JSON body.
 */
#include "state/reports/analytics_api.h"

#include "state/common/answers.h"
#include "state/common/branch_records.h"
#include "state/common/record_answers.h"


namespace {
// The task is taken by value so that the coroutine frame owns it until the answer arrives. GET,
// POST and PUT calls share this step.
QCoro::Task<QJsonObject> objectOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}
} // namespace

QCoro::Task<QJsonObject> AnalyticsApi::_get(BusinessController& c, QString path, ApiQuery query) {
    return objectOf(c.api().get(std::move(path), std::move(query)));
}

ApiQuery AnalyticsApi::_pivotQuery(const PivotQuery& query) {
    // The period filter's entries come first, then the pivot's own. Rows and measures go even when
    // their lists are empty, while empty columns and filters leave their keys out. Rows "dish" and
    // "hour" become rows=dish,hour.
    ApiQuery q = query.filter.query();
    q.append({QStringLiteral("rows"), query.rows.join(u',')});
    if (!query.columns.isEmpty())
        q.append({QStringLiteral("columns"), query.columns.join(u',')});
    q.append({QStringLiteral("measures"), query.measures.join(u',')});
    if (!query.filters.isEmpty())
        q.append({QStringLiteral("filters"), query.filters.text()});
    // The direction depends on a sort: without one, the default "desc" stays unsent.
    if (query.sort) {
        q.append({QStringLiteral("sort"), *query.sort});
        q.append({QStringLiteral("sortDirection"), query.direction});
    }
    return q;
}

QCoro::Task<PivotAnswer> AnalyticsApi::pivot(BusinessController& c, PivotQuery query) {
    return answerRecord<PivotAnswer>(_get(c, QStringLiteral("/analytics/pivot"), _pivotQuery(query)));
}

// Asks the same endpoint with the same query as pivot, but keeps the row field's values in place
// of the whole table, so the query should hold one row field.
QCoro::Task<QList<PivotFieldValue>> AnalyticsApi::pivotValues(BusinessController& c, PivotQuery query) {
    auto pivotCall = _get(c, QStringLiteral("/analytics/pivot"), _pivotQuery(query));
    const QJsonObject answer = co_await std::move(pivotCall);
    co_return pivotFieldValues(answer);
}

QCoro::Task<QList<PivotView>> AnalyticsApi::pivotViews(BusinessController& c) {
    // The API client is called without _get here because the answer is read as a list of items,
    // not as one object.
    auto viewsCall = c.api().get(QStringLiteral("/analytics/pivot-views"));
    const QJsonValue answer = co_await std::move(viewsCall);
    QList<PivotView> views;
    for (const QJsonObject& item : answerItems(answer))
        views << PivotView::fromJson(item);
    co_return views;
}

QCoro::Task<PivotView> AnalyticsApi::savePivotView(BusinessController& c, QString name, QJsonObject definition,
                                                   bool shared) {
    QJsonObject body{{QStringLiteral("name"), name}, {QStringLiteral("definition"), definition}};
    // The key is written when true and left out otherwise, so an unshared view's body has just a
    // name and a definition.
    if (shared)
        body.insert(QStringLiteral("shared"), true);
    return answerRecord<PivotView>(objectOf(c.api().post(QStringLiteral("/analytics/pivot-views"), body)));
}

QCoro::Task<void> AnalyticsApi::deletePivotView(BusinessController& c, QString id) {
    auto deleteCall = c.api().del(apiPath({QStringLiteral("analytics"), QStringLiteral("pivot-views"), id}));
    co_await std::move(deleteCall);
}

QCoro::Task<AnalyticsSettings> AnalyticsApi::analyticsSettings(BusinessController& c) {
    return answerRecord<AnalyticsSettings>(_get(c, QStringLiteral("/analytics/settings")));
}

QCoro::Task<AnalyticsSettings> AnalyticsApi::saveAnalyticsSettings(BusinessController& c, QList<KeyedNumber> goals,
                                                                   std::optional<QString> reason) {
    // The reason joins the top level of the body that keyedNumbersBody wrote, and insert replaces
    // an existing key, so no goal may use the key "reason". A reason that is present but empty is
    // still sent.
    QJsonObject settings = keyedNumbersBody(goals);
    if (reason)
        settings.insert(QStringLiteral("reason"), *reason);
    return answerRecord<AnalyticsSettings>(
        objectOf(c.api().put(QStringLiteral("/analytics/settings"), settings)));
}

QCoro::Task<CashiersAnswer> AnalyticsApi::cashiers(BusinessController& c, ReportFilter filter) {
    return answerRecord<CashiersAnswer>(_get(c, QStringLiteral("/analytics/cashiers"), filter.query()));
}

QCoro::Task<CostReportAnswer> AnalyticsApi::costReport(BusinessController& c, ReportFilter filter) {
    return answerRecord<CostReportAnswer>(_get(c, QStringLiteral("/analytics/cost"), filter.query()));
}

QCoro::Task<MenuAbcReport> AnalyticsApi::menuAbc(BusinessController& c, ReportFilter filter) {
    return answerRecord<MenuAbcReport>(_get(c, QStringLiteral("/analytics/menu-abc"), filter.query()));
}

QCoro::Task<UnsoldReport> AnalyticsApi::unsold(BusinessController& c, ReportScope scope) {
    return answerRecord<UnsoldReport>(_get(c, QStringLiteral("/analytics/unsold"), scope.query()));
}

QCoro::Task<PurchasesAnswer> AnalyticsApi::purchases(BusinessController& c, ReportFilter filter, QString by) {
    // The purchase calls take queryWithoutChannel where the sales-side reports take query(), so
    // the same ReportFilter can give a different query here.
    ApiQuery q = filter.queryWithoutChannel();
    q.append({QStringLiteral("by"), by});
    return answerRecord<PurchasesAnswer>(_get(c, QStringLiteral("/analytics/purchases"), std::move(q)));
}

QCoro::Task<PurchasePricesAnswer> AnalyticsApi::purchasePrices(BusinessController& c, ReportFilter filter) {
    return answerRecord<PurchasePricesAnswer>(
        _get(c, QStringLiteral("/analytics/purchase-prices"), filter.queryWithoutChannel()));
}

QCoro::Task<QList<PurchaseLine>> AnalyticsApi::purchaseLines(BusinessController& c,
                                                             PurchaseLinesQuery query) {
    ApiQuery q = query.filter.queryWithoutChannel();
    // Each id present adds its own entry, so an item and a supplier together go as two. With none
    // of them, the period filter goes alone.
    if (query.supplierProductId)
        q.append({QStringLiteral("supplierProductId"), *query.supplierProductId});
    if (query.supplierId)
        q.append({QStringLiteral("supplierId"), *query.supplierId});
    if (query.itemId)
        q.append({QStringLiteral("itemId"), *query.itemId});
    auto linesCall = _get(c, QStringLiteral("/analytics/purchase-lines"), std::move(q));
    const QJsonObject answer = co_await std::move(linesCall);
    co_return purchaseLinesOf(answer);
}

QCoro::Task<AnalyticsOrdersPage> AnalyticsApi::analyticsOrders(BusinessController& c,
                                                               AnalyticsOrdersQuery query) {
    ApiQuery q = query.filter.query();
    if (!query.filters.isEmpty())
        q.append({QStringLiteral("filters"), query.filters.text()});
    if (query.staffSales)
        q.append({QStringLiteral("staffSales"), QStringLiteral("true")});
    // The page size is fixed at 100, so the following pages are asked with offsets 100, 200 and so
    // on. A caller stepping by another amount would skip or repeat orders.
    q.append({QStringLiteral("offset"), QString::number(query.offset)});
    q.append({QStringLiteral("limit"), QStringLiteral("100")});
    return answerRecord<AnalyticsOrdersPage>(_get(c, QStringLiteral("/analytics/orders"), std::move(q)));
}

QCoro::Task<RepeatGuestsPage> AnalyticsApi::repeatGuests(BusinessController& c, RepeatGuestsQuery query) {
    ApiQuery q = query.filter.query();
    q.append({QStringLiteral("variantId"), query.variantId});
    // The condition tests whether a choice was made, and *query.repeated which one: none sends no
    // key, while false sends repeated=false.
    if (query.repeated)
        q.append({QStringLiteral("repeated"), *query.repeated ? QStringLiteral("true") : QStringLiteral("false")});
    q.append({QStringLiteral("offset"), QString::number(query.offset)});
    q.append({QStringLiteral("limit"), QString::number(query.limit)});
    return answerRecord<RepeatGuestsPage>(
        _get(c, QStringLiteral("/analytics/menu-abc/repeat-guests"), std::move(q)));
}

QCoro::Task<SalesForecast> AnalyticsApi::salesForecast(BusinessController& c, QString restaurantId) {
    return answerRecord<SalesForecast>(_get(c, QStringLiteral("/analytics/forecast"),
                                            ApiQuery{{QStringLiteral("restaurantId"), restaurantId}}));
}

QCoro::Task<ForecastPlan> AnalyticsApi::forecastPlan(BusinessController& c, QString restaurantId,
                                                     QDate date) {
    return answerRecord<ForecastPlan>(
        _get(c, QStringLiteral("/analytics/plan"),
             ApiQuery{{QStringLiteral("restaurantId"), restaurantId}, {QStringLiteral("date"), ymd(date)}}));
}

QCoro::Task<QList<Hint>> AnalyticsApi::hints(BusinessController& c) {
    // A default-built scope is sent, as the method takes no filter from its caller.
    auto hintsCall = _get(c, QStringLiteral("/analytics/hints"), ReportScope{}.query());
    const QJsonObject answer = co_await std::move(hintsCall);
    co_return hintsOf(answer);
}

QCoro::Task<QString> AnalyticsApi::createTask(BusinessController& c, HintTask task) {
    // The scope is fixed to a branch, so restaurantId has to name one; the other values go as the
    // hint task holds them.
    const QJsonObject body{{QStringLiteral("title"), task.title},
                           {QStringLiteral("description"), task.description},
                           {QStringLiteral("priority"), task.priority},
                           {QStringLiteral("scopeType"), QStringLiteral("RESTAURANT")},
                           {QStringLiteral("restaurantId"), task.restaurantId},
                           {QStringLiteral("assigneeId"), task.assigneeId}};
    auto createCall = objectOf(c.api().post(QStringLiteral("/tasks"), body));
    const QJsonObject created = co_await std::move(createCall);
    // The title comes from the server's answer, not from task.title.
    co_return createdTaskTitle(created);
}

QCoro::Task<SalesAnswer> AnalyticsApi::sales(BusinessController& c, ApiQuery query) {
    // The caller's query goes on as built; nothing is added or checked here.
    return answerRecord<SalesAnswer>(_get(c, QStringLiteral("/analytics/sales"), std::move(query)));
}

QCoro::Task<SalesLinePage> AnalyticsApi::salesLines(BusinessController& c, ApiQuery query) {
    return answerRecord<SalesLinePage>(_get(c, QStringLiteral("/analytics/sales/lines"), std::move(query)));
}

QCoro::Task<QList<SalesFilterEntry>> AnalyticsApi::salesFilterList(BusinessController& c, QString path) {
    auto listCall = c.api().get(std::move(path));
    const QJsonValue answer = co_await std::move(listCall);
    // A bare array is taken as it is. Otherwise "items" is looked up, and when it is absent or not
    // an array, toArray() gives an empty one and the result is an empty list.
    const QJsonArray items =
        answer.isArray() ? answer.toArray() : answerObject(answer).value(QStringLiteral("items")).toArray();
    QList<SalesFilterEntry> list;
    // An item that is not an object is not skipped: toObject() gives an empty object and an entry
    // is made from it, so an array of one object and one number gives two entries.
    for (const QJsonValue& item : items)
        list.append(SalesFilterEntry::fromJson(item.toObject()));
    co_return list;
}
