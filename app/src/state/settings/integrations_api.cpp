#include "state/settings/integrations_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/off_thread.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/menu/menu_api.h"

#include <QJsonArray>

#include <cmath>

namespace {

std::optional<qint64> whole(const QJsonObject& json, const QString& key) {
    return looseWhole(json.value(key));
}

// A duration the server may write with a fraction, to the nearest millisecond.
std::optional<qint64> milliseconds(const QJsonValue& value) {
    if (const std::optional<qint64> exact = looseWhole(value))
        return exact;
    if (!value.isDouble() || !(std::abs(value.toDouble()) < 9.0e15))
        return std::nullopt;
    return qRound64(value.toDouble());
}

bool truth(const QJsonObject& json, const QString& key) {
    return json.value(key).toBool(false);
}

// Any JSON value as the text a screen shows for it; none for absent or null.
std::optional<QString> anyText(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    return jsonDecimalText(value);
}

std::optional<ApiVersion> wholeVersion(std::optional<qint64> version, const char* what) {
    if (!version)
        throw FormatException(QString::fromLatin1(what) + QStringLiteral(": no whole version"));
    return ApiVersion(*version);
}

template <typename Record> QList<Record> recordsOf(const QJsonValue& answer, Record (*read)(const QJsonObject&)) {
    const QList<QJsonObject> items = answerItems(answer);
    QList<Record> records;
    records.reserve(items.size());
    for (const QJsonObject& item : items)
        records.append(read(item));
    return records;
}

// A long list's parsed answer, once read into records, is freed on the work pool: freeing its
// tens of thousands of values would hold up the frame that shows the records. The records
// share nothing with it.
void freeAside(QJsonValue&& answer) {
    tabroWorkPool().start([gone = std::move(answer)] {});
}

template <typename Record> QList<Record> recordsFreeing(QJsonValue&& answer, Record (*read)(const QJsonObject&)) {
    QList<Record> records = recordsOf(answer, read);
    freeAside(std::move(answer));
    return records;
}

PartnerKey keyOf(const QJsonObject& json) {
    return PartnerKey{.id = looseText(json, QStringLiteral("id")),
                      .mode = looseOptText(json, QStringLiteral("mode")),
                      .state = looseText(json, QStringLiteral("state")),
                      .prefix = looseText(json, QStringLiteral("prefix")),
                      .expiresAt = looseOptText(json, QStringLiteral("expiresAt")),
                      .revokedAt = looseOptText(json, QStringLiteral("revokedAt")),
                      .lastUsedAt = looseOptText(json, QStringLiteral("lastUsedAt"))};
}

HubSettings hubSettingsOf(const QJsonObject& json) {
    HubSettings hub;
    for (const QJsonObject& r : objectsIn(json.value(QStringLiteral("restaurants"))))
        hub.restaurants.append({.restaurantId = looseText(r, QStringLiteral("restaurantId")),
                                .externalId = looseOptText(r, QStringLiteral("externalId")),
                                .name = looseText(r, QStringLiteral("name"))});
    hub.aggregators = looseTexts(json.value(QStringLiteral("aggregators")));
    const QJsonObject commissions = json.value(QStringLiteral("commissions")).toObject();
    for (auto it = commissions.begin(); it != commissions.end(); ++it)
        hub.commissions.append({it.key(), looseOptText(commissions, it.key())});
    hub.mismatchThreshold = looseOptText(json, QStringLiteral("mismatchThreshold"));
    return hub;
}

QJsonObject hubSettingsJson(const HubSettings& hub) {
    QJsonArray restaurants;
    for (const HubBranch& branch : hub.restaurants) {
        QJsonObject entry{{QStringLiteral("restaurantId"), branch.restaurantId}};
        if (branch.externalId)
            entry.insert(QStringLiteral("externalId"), *branch.externalId);
        restaurants.append(entry);
    }
    QJsonObject commissions;
    for (const auto& [code, percent] : hub.commissions)
        if (percent)
            commissions.insert(code, *percent);
    QJsonObject body{{QStringLiteral("restaurants"), restaurants},
                     {QStringLiteral("aggregators"), QJsonArray::fromStringList(hub.aggregators)},
                     {QStringLiteral("commissions"), commissions}};
    if (hub.mismatchThreshold)
        body.insert(QStringLiteral("mismatchThreshold"), *hub.mismatchThreshold);
    return body;
}

// {base}/{id}/… with the id as one segment; the base is one of the two fixed connection paths.
QString connectionPath(const QString& base, std::initializer_list<QString> rest) {
    if (base != IntegrationsApi::partnerBase && base != IntegrationsApi::hubBase)
        throw FormatException(QStringLiteral("connection base: ") + base);
    return rest.size() == 0 ? base : base + apiPath(rest);
}

} // namespace

IntegrationVenue IntegrationVenue::fromJson(const QJsonObject& json) {
    return IntegrationVenue{.externalVenueId = looseText(json, QStringLiteral("externalVenueId")),
                            .restaurantId = looseText(json, QStringLiteral("restaurantId")),
                            .restaurantName = looseOptText(json, QStringLiteral("restaurantName")),
                            .active = truth(json, QStringLiteral("active")),
                            .credentialsCode = looseOptText(json, QStringLiteral("credentialsCode")),
                            .credentialsConfigured = truth(json, QStringLiteral("credentialsConfigured"))};
}

QJsonObject IntegrationVenue::toJson() const {
    QJsonObject out{{QStringLiteral("externalVenueId"), externalVenueId},
                    {QStringLiteral("restaurantId"), restaurantId},
                    {QStringLiteral("active"), active}};
    if (credentialsCode)
        out.insert(QStringLiteral("credentialsCode"), *credentialsCode);
    return out;
}

Integration Integration::fromJson(const QJsonObject& json) {
    Integration integration;
    integration.id = recordId(json, "integration");
    integration.version = whole(json, QStringLiteral("version"));
    integration.code = looseText(json, QStringLiteral("code"));
    integration.provider = looseText(json, QStringLiteral("provider"));
    integration.name = looseText(json, QStringLiteral("name"));
    integration.status = looseText(json, QStringLiteral("status"));
    integration.autoAccept = truth(json, QStringLiteral("autoAccept"));
    integration.linkCustomers = truth(json, QStringLiteral("linkCustomers"));
    integration.commissionPercent = looseOptText(json, QStringLiteral("commissionPercent"));
    const QJsonObject health = json.value(QStringLiteral("health")).toObject();
    integration.health = IntegrationHealth{.state = looseText(health, QStringLiteral("state")),
                                           .lastSuccessAt = looseOptText(health, QStringLiteral("lastSuccessAt")),
                                           .lastInboundAt = looseOptText(health, QStringLiteral("lastInboundAt")),
                                           .pending = whole(health, QStringLiteral("pending")),
                                           .dead = whole(health, QStringLiteral("dead")),
                                           .failed24h = whole(health, QStringLiteral("failed24h")),
                                           .awaitingAcceptance = whole(health, QStringLiteral("awaitingAcceptance")),
                                           .mappingErrors = whole(health, QStringLiteral("mappingErrors")),
                                           .unmappedSkus = whole(health, QStringLiteral("unmappedSkus"))};
    const QJsonObject credentials = json.value(QStringLiteral("credentials")).toObject();
    integration.webhookSecretSet = credentials.value(QStringLiteral("webhookSecret")) == QJsonValue(true);
    integration.apiTokenSet = credentials.value(QStringLiteral("apiToken")) == QJsonValue(true);
    for (const QJsonObject& venue : objectsIn(json.value(QStringLiteral("venues"))))
        integration.venues.append(IntegrationVenue::fromJson(venue));
    integration.availabilitySync =
        json.value(QStringLiteral("capabilities")).toObject().value(QStringLiteral("availabilitySync")) == QJsonValue(true);
    integration.webhookPath = looseOptText(json, QStringLiteral("webhookPath"));
    integration.statusTableDraft = truth(json, QStringLiteral("statusTableDraft"));
    return integration;
}

IntegrationEvent IntegrationEvent::fromJson(const QJsonObject& json) {
    return IntegrationEvent{.id = recordId(json, "integration event"),
                            .integrationCode = looseText(json, QStringLiteral("integrationCode")),
                            .kindName = looseText(json, QStringLiteral("kindName")),
                            .status = looseText(json, QStringLiteral("status")),
                            .attempts = whole(json, QStringLiteral("attempts")),
                            .maxAttempts = whole(json, QStringLiteral("maxAttempts")),
                            .lastAttemptAt = looseOptText(json, QStringLiteral("lastAttemptAt")),
                            .nextAttemptAt = looseOptText(json, QStringLiteral("nextAttemptAt")),
                            .lastError = looseOptText(json, QStringLiteral("lastError")),
                            .externalOrderRef = looseOptText(json, QStringLiteral("externalOrderRef")),
                            .orderNumber = looseOptText(json, QStringLiteral("orderNumber")),
                            .retriedByName = looseOptText(json, QStringLiteral("retriedByName")),
                            .retriedAt = looseOptText(json, QStringLiteral("retriedAt")),
                            .dismissReason = looseOptText(json, QStringLiteral("dismissReason"))};
}

IntegrationMapping IntegrationMapping::fromJson(const QJsonObject& json) {
    return IntegrationMapping{.id = recordId(json, "integration mapping"),
                              .externalSku = looseText(json, QStringLiteral("externalSku")),
                              .externalName = looseOptText(json, QStringLiteral("externalName")),
                              .kind = looseText(json, QStringLiteral("kind")),
                              .productVariantId = looseOptText(json, QStringLiteral("productVariantId")),
                              .productVariantName = looseOptText(json, QStringLiteral("productVariantName")),
                              .modifierId = looseOptText(json, QStringLiteral("modifierId")),
                              .modifierName = looseOptText(json, QStringLiteral("modifierName")),
                              .status = looseText(json, QStringLiteral("status")),
                              .seenCount = whole(json, QStringLiteral("seenCount")),
                              .integrationCode = looseText(json, QStringLiteral("integrationCode")),
                              .waitingOrders = looseOptText(json, QStringLiteral("waitingOrders")),
                              .lastSeenAt = looseOptText(json, QStringLiteral("lastSeenAt"))};
}

ExternalOrder ExternalOrder::fromJson(const QJsonObject& json) {
    ExternalOrder order;
    order.id = recordId(json, "external order");
    order.status = looseText(json, QStringLiteral("status"));
    for (const QJsonObject& line : objectsIn(json.value(QStringLiteral("lines"))))
        order.lines.append({.quantity = looseOptText(line, QStringLiteral("quantity")),
                            .name = looseText(line, QStringLiteral("name")),
                            .problem = looseOptText(line, QStringLiteral("problem"))});
    order.integrationName = looseText(json, QStringLiteral("integrationName"));
    order.externalNumber = looseOptText(json, QStringLiteral("externalNumber"));
    order.externalOrderId = looseOptText(json, QStringLiteral("externalOrderId"));
    order.orderNumber = looseOptText(json, QStringLiteral("orderNumber"));
    order.orderStatus = looseOptText(json, QStringLiteral("orderStatus"));
    order.fulfillment = looseOptText(json, QStringLiteral("fulfillment"));
    order.restaurantName = looseOptText(json, QStringLiteral("restaurantName"));
    order.receivedAt = looseOptText(json, QStringLiteral("receivedAt"));
    order.externalTotal = looseOptText(json, QStringLiteral("externalTotal"));
    order.coreTotal = looseOptText(json, QStringLiteral("coreTotal"));
    order.commissionPercent = looseOptText(json, QStringLiteral("commissionPercent"));
    order.commissionAmount = looseOptText(json, QStringLiteral("commissionAmount"));
    order.commissionDefault = truth(json, QStringLiteral("commissionDefault"));
    order.priceMismatch = truth(json, QStringLiteral("priceMismatch"));
    order.customerName = looseOptText(json, QStringLiteral("customerName"));
    order.error = looseOptText(json, QStringLiteral("error"));
    order.cancelReason = looseOptText(json, QStringLiteral("cancelReason"));
    order.cancelledByAggregator = json.value(QStringLiteral("cancelledBy")) == QJsonValue(QStringLiteral("AGGREGATOR"));
    return order;
}

PartnerConnection PartnerConnection::fromJson(const QJsonObject& json) {
    PartnerConnection connection;
    connection.id = recordId(json, "partner connection");
    connection.version = whole(json, QStringLiteral("version"));
    connection.name = looseText(json, QStringLiteral("name"));
    connection.status = looseText(json, QStringLiteral("status"));
    connection.sandboxRestaurantName = looseOptText(json, QStringLiteral("sandboxRestaurantName"));
    for (const QJsonObject& key : objectsIn(json.value(QStringLiteral("keys"))))
        connection.keys.append(keyOf(key));
    connection.webhookUrl = looseOptText(json, QStringLiteral("webhookUrl"));
    if (const QJsonValue health = json.value(QStringLiteral("health")); health.isObject()) {
        const QJsonObject h = health.toObject();
        connection.health = HubHealth{.text = looseOptText(h, QStringLiteral("text")),
                                      .state = looseText(h, QStringLiteral("state")),
                                      .lastRequestAt = looseOptText(h, QStringLiteral("lastRequestAt")),
                                      .lastOrderAt = looseOptText(h, QStringLiteral("lastOrderAt")),
                                      .dead = whole(h, QStringLiteral("dead"))};
    }
    for (const char* member : {"restaurants", "aggregators", "commissions", "mismatchThreshold"})
        if (json.contains(QLatin1String(member))) {
            connection.hub = hubSettingsOf(json);
            break;
        }
    return connection;
}

QCoro::Task<QList<Integration>> IntegrationsApi::_integrations(BusinessController& c) {
    auto call = c.api().get(QStringLiteral("/integrations"));
    co_return recordsOf(co_await std::move(call), &Integration::fromJson);
}

QCoro::Task<void> IntegrationsApi::_create(BusinessController& c, NewIntegration integration) {
    const QJsonObject body{{QStringLiteral("code"), integration.code.trimmed().toUpper()},
                           {QStringLiteral("provider"), integration.provider},
                           {QStringLiteral("name"), integration.name.trimmed()},
                           {QStringLiteral("commissionPercent"), integration.commissionPercent},
                           {QStringLiteral("autoAccept"), true}};
    auto call = c.api().post(QStringLiteral("/integrations"), body);
    co_await std::move(call);
}

QCoro::Task<void> IntegrationsApi::_update(BusinessController& c, Integration integration, IntegrationChange change) {
    const std::optional<ApiVersion> version = wholeVersion(integration.version, "integration");
    QJsonObject body;
    if (change.status)
        body.insert(QStringLiteral("status"), *change.status);
    if (change.autoAccept)
        body.insert(QStringLiteral("autoAccept"), *change.autoAccept);
    if (change.linkCustomers)
        body.insert(QStringLiteral("linkCustomers"), *change.linkCustomers);
    if (change.commissionPercent)
        body.insert(QStringLiteral("commissionPercent"), *change.commissionPercent);
    auto call = c.api().patch(apiPath({QStringLiteral("integrations"), integration.id}), body, version);
    co_await std::move(call);
}

QCoro::Task<void> IntegrationsApi::_venues(BusinessController& c, QString integrationId,
                                           QList<IntegrationVenue> venues) {
    QJsonArray items;
    for (const IntegrationVenue& venue : venues)
        items.append(venue.toJson());
    auto call = c.api().put(apiPath({QStringLiteral("integrations"), integrationId, QStringLiteral("venues")}),
                            QJsonObject{{QStringLiteral("items"), items}});
    co_await std::move(call);
}

QCoro::Task<AvailabilitySync> IntegrationsApi::_sync(BusinessController& c, QString integrationId) {
    auto call = c.api().post(
        apiPath({QStringLiteral("integrations"), integrationId, QStringLiteral("sync-availability")}), QJsonObject());
    const QJsonObject answer = answerObject(co_await std::move(call));
    co_return AvailabilitySync{.venues = whole(answer, QStringLiteral("venues")),
                               .items = whole(answer, QStringLiteral("items"))};
}

QCoro::Task<IntegrationEvents> IntegrationsApi::_events(BusinessController& c, std::optional<QString> status) {
    std::optional<ApiQuery> query;
    if (status)
        query = ApiQuery{{QStringLiteral("status"), *status}};
    auto call = c.api().get(QStringLiteral("/integration-events"), std::move(query));
    QJsonValue answer = co_await std::move(call);
    IntegrationEvents events;
    {
        const QJsonObject counts = answerObject(answer);
        events.dead = whole(counts, QStringLiteral("dead"));
        events.pending = whole(counts, QStringLiteral("pending"));
    }
    events.items = LazyRecords<IntegrationEvent>(answerItems(answer), &IntegrationEvent::fromJson, "integration event");
    co_return events;
}

QCoro::Task<IntegrationEvent> IntegrationsApi::_retry(BusinessController& c, QString eventId) {
    auto call = c.api().post(apiPath({QStringLiteral("integration-events"), eventId, QStringLiteral("retry")}),
                             QJsonObject());
    co_return IntegrationEvent::fromJson(answerObject(co_await std::move(call)));
}

QCoro::Task<void> IntegrationsApi::_post(BusinessController& c, QString collection, QString id, QString verb,
                                         QJsonObject body) {
    auto call = c.api().post(apiPath({collection, id, verb}), body);
    co_await std::move(call);
}

QCoro::Task<QList<IntegrationMapping>> IntegrationsApi::_mappings(BusinessController& c, QString integrationId) {
    auto call = c.api().get(apiPath({QStringLiteral("integrations"), integrationId, QStringLiteral("mappings")}));
    co_return recordsFreeing(co_await std::move(call), &IntegrationMapping::fromJson);
}

QCoro::Task<QList<IntegrationMapping>> IntegrationsApi::_exceptions(BusinessController& c) {
    auto call = c.api().get(QStringLiteral("/integration-exceptions"));
    co_return recordsOf(co_await std::move(call), &IntegrationMapping::fromJson);
}

QCoro::Task<void> IntegrationsApi::_setMapping(BusinessController& c, QString mappingId, MappingTarget target) {
    QJsonObject body;
    if (target.productVariantId)
        body.insert(QStringLiteral("productVariantId"), *target.productVariantId);
    else if (target.modifierId)
        body.insert(QStringLiteral("modifierId"), *target.modifierId);
    else if (target.ignore)
        body.insert(QStringLiteral("ignore"), true);
    else
        throw FormatException(QStringLiteral("mapping: no target"));
    auto call = c.api().put(apiPath({QStringLiteral("integration-mappings"), mappingId}), body);
    co_await std::move(call);
}

QCoro::Task<QList<MenuModifier>> IntegrationsApi::_modifiers(BusinessController& c) {
    auto call = c.api().get(QStringLiteral("/modifiers"));
    const QJsonValue answer = co_await std::move(call);
    QList<MenuModifier> modifiers;
    for (const QJsonObject& item : answerItems(answer))
        modifiers.append({.id = recordId(item, "modifier"),
                          .name = looseText(item, QStringLiteral("name")),
                          .code = looseText(item, QStringLiteral("code"))});
    co_return modifiers;
}

QCoro::Task<QList<MenuSizeOption>> IntegrationsApi::_menuSizes(BusinessController& c) {
    auto call = MenuApi(c).branchMenu(QStringLiteral("AGGREGATOR"));
    const BranchMenu menu = co_await std::move(call);
    QList<MenuSizeOption> sizes;
    for (const BranchMenuSize& size : menu.sizes) {
        if (size.sale.id.isEmpty())
            throw FormatException(QStringLiteral("variant: no id"));
        sizes.append(
            {.id = size.sale.id, .category = size.category, .name = size.name, .sizeLabel = size.sizeLabel});
    }
    co_return sizes;
}

QCoro::Task<ExternalOrders> IntegrationsApi::_orders(BusinessController& c, std::optional<QString> status) {
    std::optional<ApiQuery> query;
    if (status)
        query = ApiQuery{{QStringLiteral("status"), *status}};
    auto call = c.api().get(QStringLiteral("/external-orders"), std::move(query));
    co_return ExternalOrders(answerItems(co_await std::move(call)), &ExternalOrder::fromJson, "external order");
}

QCoro::Task<QList<PartnerConnection>> IntegrationsApi::_connections(BusinessController& c, QString base) {
    auto call = c.api().get(connectionPath(base, {}));
    co_return recordsOf(co_await std::move(call), &PartnerConnection::fromJson);
}

QCoro::Task<NewPartnerConnection> IntegrationsApi::_createConnection(BusinessController& c, QString name,
                                                                     QString sandboxRestaurantId, QString base) {
    auto call = c.api().post(connectionPath(base, {}),
                             QJsonObject{{QStringLiteral("name"), name},
                                         {QStringLiteral("sandboxRestaurantId"), sandboxRestaurantId}});
    const QJsonObject answer = answerObject(co_await std::move(call));
    co_return NewPartnerConnection{.id = looseText(answer, QStringLiteral("id")),
                                   .webhookSecret = looseOptText(answer, QStringLiteral("webhookSecret"))};
}

QCoro::Task<void> IntegrationsApi::_updateConnection(BusinessController& c, PartnerConnection connection,
                                                     PartnerConnectionChange change, QString base) {
    const std::optional<ApiVersion> version = wholeVersion(connection.version, "partner connection");
    QJsonObject body = change.hub ? hubSettingsJson(*change.hub) : QJsonObject();
    if (change.status)
        body.insert(QStringLiteral("status"), *change.status);
    if (change.webhookUrl)
        body.insert(QStringLiteral("webhookUrl"), *change.webhookUrl ? QJsonValue(**change.webhookUrl) : QJsonValue());
    auto call = c.api().patch(connectionPath(base, {connection.id}), body, version);
    co_await std::move(call);
}

QCoro::Task<QString> IntegrationsApi::_issueKey(BusinessController& c, QString connectionId, QString mode,
                                                int validDays, QString base) {
    auto call = c.api().post(connectionPath(base, {connectionId, QStringLiteral("keys")}),
                             QJsonObject{{QStringLiteral("mode"), mode}, {QStringLiteral("validDays"), validDays}});
    const QJsonValue key = answerObject(co_await std::move(call)).value(QStringLiteral("key"));
    if (!key.isString() || key.toString().isEmpty())
        throw FormatException(QStringLiteral("issued key: no key"));
    co_return key.toString();
}

QCoro::Task<void> IntegrationsApi::_revokeKey(BusinessController& c, QString connectionId, QString keyId,
                                              QString reason, QString base) {
    auto call = c.api().post(connectionPath(base, {connectionId, QStringLiteral("keys"), keyId, QStringLiteral("revoke")}),
                             QJsonObject{{QStringLiteral("reason"), reason}});
    co_await std::move(call);
}

QCoro::Task<QList<PartnerRequest>> IntegrationsApi::_requests(BusinessController& c, QString connectionId,
                                                              QString base, bool errorsOnly) {
    std::optional<ApiQuery> query;
    if (errorsOnly)
        query = ApiQuery{{QStringLiteral("errors"), QStringLiteral("true")}};
    auto call = c.api().get(connectionPath(base, {connectionId, QStringLiteral("requests")}), std::move(query));
    const QJsonValue answer = co_await std::move(call);
    QList<PartnerRequest> requests;
    for (const QJsonObject& item : answerItems(answer))
        requests.append({.id = anyText(item.value(QStringLiteral("id"))).value_or(QString()),
                         .at = looseOptText(item, QStringLiteral("at")),
                         .ok = item.value(QStringLiteral("ok")) == QJsonValue(true),
                         .text = looseText(item, QStringLiteral("text")),
                         .keyKind = anyText(item.value(QStringLiteral("keyKind"))),
                         .durationMs = milliseconds(item.value(QStringLiteral("durationMs")))});
    co_return requests;
}

QCoro::Task<QString> IntegrationsApi::_rotateSecret(BusinessController& c, QString connectionId, QString base) {
    auto call = c.api().post(connectionPath(base, {connectionId, QStringLiteral("webhook-secret")}), QJsonObject());
    const QJsonValue secret = answerObject(co_await std::move(call)).value(QStringLiteral("webhookSecret"));
    if (!secret.isString() || secret.toString().isEmpty())
        throw FormatException(QStringLiteral("webhook secret: none in the answer"));
    co_return secret.toString();
}

QCoro::Task<WebhookTest> IntegrationsApi::_testWebhook(BusinessController& c, QString connectionId, QString base) {
    auto call = c.api().post(connectionPath(base, {connectionId, QStringLiteral("webhook-test")}), QJsonObject());
    const QJsonObject answer = answerObject(co_await std::move(call));
    co_return WebhookTest{.ok = answer.value(QStringLiteral("ok")) == QJsonValue(true),
                          .text = looseOptText(answer, QStringLiteral("text"))};
}
