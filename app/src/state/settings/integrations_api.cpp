/*
 * Sends the integration screens' requests to the server and turns the answers into records. The
 * static coroutines take the controller and their arguments by value, build a path and a JSON
 * body, send them and await the answer. Most answers pass through answerItems or answerObject into
 * the record tables in the middle of the file, while a few small shapes are read by hand. The
 * helpers at the top hold the shared rules: loose numbers, versions required before a change, and
 * the two connection bases. Nothing is cached between calls, so a screen that changes something
 * must read again to see it.
 */
#include "state/settings/integrations_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/off_thread.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/record_fields.h"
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
    // The whole reading goes first, so a value that is already whole is returned as it is and
    // never passes through the rounding below.
    if (const std::optional<qint64> exact = looseWhole(value))
        return exact;
    // The comparison is negated so that a NaN fails it too. The limit lies just under 2^53, where
    // a double still holds every whole number exactly, and far inside the range of qint64, so the
    // rounding cannot overflow. Text that looseWhole did not take ends here as none.
    if (!value.isDouble() || !(std::abs(value.toDouble()) < 9.0e15))
        return std::nullopt;
    // For example 12.4 gives 12 and 12.5 gives 13.
    return qRound64(value.toDouble());
}

// Any JSON value as the text a screen shows for it; none for absent or null.
std::optional<QString> anyText(const QJsonValue& value) {
    // A missing member arrives as undefined and an explicit null as null; both mean there is
    // nothing to show, which differs from an empty string, returned below as empty text.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    // Whatever is neither text nor null comes here, so a request id sent as the number 42 is shown
    // as text just like one sent as "42".
    return jsonDecimalText(value);
}

// Guards the versioned changes: without a version the request could not say which state of the
// record it was based on, so it throws instead of sending. The result is an optional only because
// the patch call takes one; it is never empty when this returns.
std::optional<ApiVersion> wholeVersion(std::optional<qint64> version, const char* what) {
    if (!version)
        throw FormatException(QString::fromLatin1(what) + QStringLiteral(": no whole version"));
    return ApiVersion(*version);
}

// Reads the answer's items in their order. An exception from the reader leaves the function, so
// one unreadable item fails the whole list and a caller never gets a shortened one. Passing the
// reader as a plain function pointer also lets the compiler deduce the record type from it.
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
    // The task's body is empty on purpose: its work is the destruction of the captured value. The
    // value has to be moved in, because a copy would only share the data and leave the caller
    // holding a reference to it.
    tabroWorkPool().start([gone = std::move(answer)] {});
}

template <typename Record> QList<Record> recordsFreeing(QJsonValue&& answer, Record (*read)(const QJsonObject&)) {
    // The records must be read before the answer is moved away on the next line. By then the item
    // list inside recordsOf, which can share the answer's data, is gone as well.
    QList<Record> records = recordsOf(answer, read);
    freeAside(std::move(answer));
    return records;
}

// These names are arrays with static storage because they serve as template arguments of
// RecordIdOf, where a string literal is not allowed.
constexpr char integrationWhat[] = "integration";
constexpr char eventWhat[] = "integration event";
constexpr char mappingWhat[] = "integration mapping";
constexpr char externalOrderWhat[] = "external order";
constexpr char connectionWhat[] = "partner connection";

// Commission percents by aggregator code, in the order given: a map keyed by what the server
// sends, so it is read by hand.
struct Commissions : KindOf<QList<std::pair<QString, std::optional<QString>>>, true> {
    // A value that is not an object reads as an empty list. A code whose percent is missing stays
    // in the list with none, so the aggregator itself is not lost.
    static Value read(const QJsonValue& value) {
        const QJsonObject commissions = value.toObject();
        Value out;
        for (auto it = commissions.begin(); it != commissions.end(); ++it)
            out.append({it.key(), looseOptText(it.value())});
        return out;
    }
    // A missing percent is written as an explicit null, so that its code survives being written
    // and read back. The body sent to the server is built by hubSettingsJson instead, which leaves
    // such codes out.
    static QJsonValue write(const Value& commissions) {
        QJsonObject out;
        for (const auto& [code, percent] : commissions)
            out.insert(code, percent ? QJsonValue(*percent) : QJsonValue(QJsonValue::Null));
        return out;
    }
};

// The hub's settings stand among the connection's own members; only a hub connection has any.
struct HubMembers : KindOf<std::optional<HubSettings>, true> {
    // The table gives this kind an empty path, so the value is the whole connection object.
    // Presence decides, not content: a connection with "restaurants": [] already has hub settings,
    // and one with none of the four members gets none.
    static Value read(const QJsonValue& value) {
        const QJsonObject json = value.toObject();
        for (const char* member : {"restaurants", "aggregators", "commissions", "mismatchThreshold"})
            if (json.contains(QLatin1String(member)))
                return HubSettings::fromJson(json);
        return std::nullopt;
    }
    // Read only: the settings go back through the hub's own body.
    static QJsonValue write(const Value&) { return QJsonValue(); }
};

// Only a cancellation by the aggregator: a mark read from "cancelledBy", never sent back.
struct ByAggregator : KindOf<bool, true> {
    // The comparison is exact in type and case: a missing member, a null or another party's name
    // all read as false.
    static bool read(const QJsonValue& value) { return value == QJsonValue(QStringLiteral("AGGREGATOR")); }
};

// Builds the hub's part of a connection change. It is narrower than the record: branch names are
// left out, since the branch id identifies the entry.
QJsonObject hubSettingsJson(const HubSettings& hub) {
    QJsonArray restaurants;
    for (const HubBranch& branch : hub.restaurants) {
        QJsonObject entry{{QStringLiteral("restaurantId"), branch.restaurantId}};
        if (branch.externalId)
            entry.insert(QStringLiteral("externalId"), *branch.externalId);
        restaurants.append(entry);
    }
    QJsonObject commissions;
    // Codes without a percent are skipped rather than sent as null: "a" with "12.5" and "b" with
    // none become {"a": "12.5"}.
    for (const auto& [code, percent] : hub.commissions)
        if (percent)
            commissions.insert(code, *percent);
    // The three collections are sent even when empty, so a caller changing one of them must fill
    // in the others from the settings it read. Only the threshold is left out when unset.
    QJsonObject body{{QStringLiteral("restaurants"), restaurants},
                     {QStringLiteral("aggregators"), QJsonArray::fromStringList(hub.aggregators)},
                     {QStringLiteral("commissions"), commissions}};
    if (hub.mismatchThreshold)
        body.insert(QStringLiteral("mismatchThreshold"), *hub.mismatchThreshold);
    return body;
}

// {base}/{id}/… with the id as one segment; the base is one of the two fixed connection paths.
QString connectionPath(const QString& base, std::initializer_list<QString> rest) {
    // The base is joined to the path as it stands, while only the rest goes through apiPath.
    // Checking it against the two constants keeps a mistaken argument from reaching another
    // endpoint.
    if (base != IntegrationsApi::partnerBase && base != IntegrationsApi::hubBase)
        throw FormatException(QStringLiteral("connection base: ") + base);
    // For example the hub base with "7" and "keys" gives /hub-connections/7/keys; with no segments
    // the base itself is the path of the collection.
    return rest.size() == 0 ? base : base + apiPath(rest);
}

} // namespace

// In these tables FIELD ties a struct member to the JSON member of the same name and to the kind
// that reads it. A new struct member needs its entry here too, or it keeps its default after
// reading.
RECORD_TABLE(IntegrationHealth, FIELD(state, LooseText), FIELD(lastSuccessAt, LooseOptText),
             FIELD(lastInboundAt, LooseOptText), FIELD(pending, LooseSafeWhole), FIELD(dead, LooseSafeWhole),
             FIELD(failed24h, LooseSafeWhole), FIELD(awaitingAcceptance, LooseSafeWhole),
             FIELD(mappingErrors, LooseSafeWhole), FIELD(unmappedSkus, LooseSafeWhole))

RECORD_TABLE(IntegrationVenue, FIELD(externalVenueId, LooseText), FIELD(restaurantId, LooseText),
             FIELD(restaurantName, LooseOptText), FIELD(active, LooseTrue), FIELD(credentialsCode, LooseOptText),
             FIELD(credentialsConfigured, LooseTrue))

QJsonObject IntegrationVenue::toJson() const {
    // The branch's name and the mark that its credentials are configured are read from the server
    // but not sent back.
    QJsonObject out{{QStringLiteral("externalVenueId"), externalVenueId},
                    {QStringLiteral("restaurantId"), restaurantId},
                    {QStringLiteral("active"), active}};
    if (credentialsCode)
        out.insert(QStringLiteral("credentialsCode"), *credentialsCode);
    return out;
}

// Members whose JSON name or place differs are given by a path: "credentials.webhookSecret" is
// webhookSecret inside the credentials object. The record holds only whether the secret and the
// token are set, not their text.
RECORD_TABLE(Integration, FIELD(id, RecordIdOf<integrationWhat>), FIELD(version, LooseSafeWhole),
             FIELD(code, LooseText), FIELD(provider, LooseText), FIELD(name, LooseText), FIELD(status, LooseText),
             FIELD(autoAccept, LooseTrue), FIELD(linkCustomers, LooseTrue), FIELD(commissionPercent, LooseOptText),
             FIELD(health, LooseNested<IntegrationHealth>),
             member<&R::webhookSecretSet, LooseTrue>("credentials.webhookSecret"),
             member<&R::apiTokenSet, LooseTrue>("credentials.apiToken"),
             FIELD(venues, LooseObjects<IntegrationVenue>),
             member<&R::availabilitySync, LooseTrue>("capabilities.availabilitySync"),
             FIELD(webhookPath, LooseOptText), FIELD(statusTableDraft, LooseTrue))

RECORD_TABLE(IntegrationEvent, FIELD(id, RecordIdOf<eventWhat>), FIELD(integrationCode, LooseText),
             FIELD(kindName, LooseText), FIELD(status, LooseText), FIELD(attempts, LooseSafeWhole),
             FIELD(maxAttempts, LooseSafeWhole), FIELD(lastAttemptAt, LooseOptText), FIELD(nextAttemptAt, LooseOptText),
             FIELD(lastError, LooseOptText), FIELD(externalOrderRef, LooseOptText), FIELD(orderNumber, LooseOptText),
             FIELD(retriedByName, LooseOptText), FIELD(retriedAt, LooseOptText), FIELD(dismissReason, LooseOptText))

RECORD_TABLE(IntegrationMapping, FIELD(id, RecordIdOf<mappingWhat>), FIELD(externalSku, LooseText),
             FIELD(externalName, LooseOptText), FIELD(kind, LooseText), FIELD(productVariantId, LooseOptText),
             FIELD(productVariantName, LooseOptText), FIELD(modifierId, LooseOptText),
             FIELD(modifierName, LooseOptText), FIELD(status, LooseText), FIELD(seenCount, LooseSafeWhole),
             FIELD(integrationCode, LooseText), FIELD(waitingOrders, LooseOptText), FIELD(lastSeenAt, LooseOptText))

RECORD_TABLE(ExternalOrderLine, FIELD(quantity, LooseOptText), FIELD(name, LooseText), FIELD(problem, LooseOptText))

RECORD_TABLE(ExternalOrder, FIELD(id, RecordIdOf<externalOrderWhat>), FIELD(status, LooseText),
             FIELD(lines, LooseObjects<ExternalOrderLine>), FIELD(integrationName, LooseText),
             FIELD(externalNumber, LooseOptText), FIELD(externalOrderId, LooseOptText), FIELD(orderNumber, LooseOptText),
             FIELD(orderStatus, LooseOptText), FIELD(fulfillment, LooseOptText), FIELD(restaurantName, LooseOptText),
             FIELD(receivedAt, LooseOptText), FIELD(externalTotal, LooseOptText), FIELD(coreTotal, LooseOptText),
             FIELD(commissionPercent, LooseOptText), FIELD(commissionAmount, LooseOptText),
             FIELD(commissionDefault, LooseTrue), FIELD(priceMismatch, LooseTrue), FIELD(customerName, LooseOptText),
             FIELD(error, LooseOptText), FIELD(cancelReason, LooseOptText),
             member<&R::cancelledByAggregator, ByAggregator>("cancelledBy").readOnly())

RECORD_TABLE(PartnerKey, FIELD(id, LooseText), FIELD(mode, LooseOptText), FIELD(state, LooseText),
             FIELD(prefix, LooseText), FIELD(expiresAt, LooseOptText), FIELD(revokedAt, LooseOptText),
             FIELD(lastUsedAt, LooseOptText))

RECORD_TABLE(HubHealth, FIELD(text, LooseOptText), FIELD(state, LooseText), FIELD(lastRequestAt, LooseOptText),
             FIELD(lastOrderAt, LooseOptText), FIELD(dead, LooseSafeWhole))

RECORD_TABLE(HubBranch, FIELD(restaurantId, LooseText), FIELD(externalId, LooseOptText), FIELD(name, LooseText))

RECORD_TABLE(HubSettings, FIELD(restaurants, LooseObjects<HubBranch>), FIELD(aggregators, LooseTexts),
             FIELD(commissions, Commissions), FIELD(mismatchThreshold, LooseOptText))

// A hub connection's settings are its own members, read beside the connection's.
RECORD_TABLE(PartnerConnection, FIELD(id, RecordIdOf<connectionWhat>), FIELD(version, LooseSafeWhole),
             FIELD(name, LooseText), FIELD(status, LooseText), FIELD(sandboxRestaurantName, LooseOptText),
             FIELD(keys, LooseObjects<PartnerKey>), FIELD(webhookUrl, LooseOptText),
             FIELD(health, LooseOptNested<HubHealth>), member<&R::hub, HubMembers>("").readOnly())

QCoro::Task<QList<Integration>> IntegrationsApi::_integrations(BusinessController& c) {
    // The task is kept in a local, here and in the calls below, so the temporaries that build the
    // request are destroyed before the coroutine suspends instead of living on in its frame.
    auto call = c.api().get(QStringLiteral("/integrations"));
    co_return recordsOf(co_await std::move(call), &Integration::fromJson);
}

QCoro::Task<void> IntegrationsApi::_create(BusinessController& c, NewIntegration integration) {
    // The code is normalised before sending, so " shop-1 " becomes "SHOP-1"; the provider and the
    // percent go as given. NewIntegration has no choice for automatic acceptance, so a new
    // connection starts with it on.
    const QJsonObject body{{QStringLiteral("code"), integration.code.trimmed().toUpper()},
                           {QStringLiteral("provider"), integration.provider},
                           {QStringLiteral("name"), integration.name.trimmed()},
                           {QStringLiteral("commissionPercent"), integration.commissionPercent},
                           {QStringLiteral("autoAccept"), true}};
    auto call = c.api().post(QStringLiteral("/integrations"), body);
    co_await std::move(call);
}

QCoro::Task<void> IntegrationsApi::_update(BusinessController& c, Integration integration, IntegrationChange change) {
    // Taken before the body is built, so a record without a version fails with no request sent. As
    // this is a coroutine, the caller meets the exception when it awaits the task.
    const std::optional<ApiVersion> version = wholeVersion(integration.version, "integration");
    QJsonObject body;
    if (change.status)
        body.insert(QStringLiteral("status"), *change.status);
    // The test asks whether the member is set, not what it holds: a set false is sent as false,
    // while an unset member leaves the server's value alone.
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
    // The list goes whole in a single PUT, so the caller must pass the venues to keep along with
    // the changed one. An empty list is sent as an empty "items" array.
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
    // A count the answer lacks stays none, which keeps an unknown number apart from a real zero.
    co_return AvailabilitySync{.venues = whole(answer, QStringLiteral("venues")),
                               .items = whole(answer, QStringLiteral("items"))};
}

QCoro::Task<IntegrationEvents> IntegrationsApi::_events(BusinessController& c, std::optional<QString> status) {
    // Without a status no query is sent at all, so the server decides what an unfiltered list
    // holds.
    std::optional<ApiQuery> query;
    if (status)
        query = ApiQuery{{QStringLiteral("status"), *status}};
    auto call = c.api().get(QStringLiteral("/integration-events"), std::move(query));
    QJsonValue answer = co_await std::move(call);
    IntegrationEvents events;
    {
        // The counts are read at once, and the block lets go of the object, which can share the
        // answer's data, before the items are taken.
        const QJsonObject counts = answerObject(answer);
        events.dead = whole(counts, QStringLiteral("dead"));
        events.pending = whole(counts, QStringLiteral("pending"));
    }
    // Only the raw items are stored here; fromJson runs for an event when it is first shown, so a
    // long log does not delay the answer.
    events.items = LazyRecords<IntegrationEvent>(answerItems(answer), &IntegrationEvent::fromJson, "integration event");
    co_return events;
}

QCoro::Task<IntegrationEvent> IntegrationsApi::_retry(BusinessController& c, QString eventId) {
    auto call = c.api().post(apiPath({QStringLiteral("integration-events"), eventId, QStringLiteral("retry")}),
                             QJsonObject());
    co_return IntegrationEvent::fromJson(answerObject(co_await std::move(call)));
}

// Serves the dismissal of an event and the accepting, rejecting and importing of an order, whose
// answers are not read. Awaiting the call still matters, because that is how a failed request
// reaches the caller.
QCoro::Task<void> IntegrationsApi::_post(BusinessController& c, QString collection, QString id, QString verb,
                                         QJsonObject body) {
    auto call = c.api().post(apiPath({collection, id, verb}), body);
    co_await std::move(call);
}

QCoro::Task<QList<IntegrationMapping>> IntegrationsApi::_mappings(BusinessController& c, QString integrationId) {
    auto call = c.api().get(apiPath({QStringLiteral("integrations"), integrationId, QStringLiteral("mappings")}));
    // The only list here that is freed on the work pool: one integration's mapping table can be
    // long, while the exceptions below go through plain recordsOf.
    co_return recordsFreeing(co_await std::move(call), &IntegrationMapping::fromJson);
}

QCoro::Task<QList<IntegrationMapping>> IntegrationsApi::_exceptions(BusinessController& c) {
    auto call = c.api().get(QStringLiteral("/integration-exceptions"));
    co_return recordsOf(co_await std::move(call), &IntegrationMapping::fromJson);
}

QCoro::Task<void> IntegrationsApi::_setMapping(BusinessController& c, QString mappingId, MappingTarget target) {
    // The body carries exactly one key. If a caller sets more than one target, the variant wins
    // over the modifier and the modifier over ignoring: a variant together with ignore sends only
    // productVariantId. With nothing set it throws before any request.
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
    // MenuModifier has no record table, so its fields are picked out by hand; the id is read
    // through recordId, as an identifier rather than loose text.
    for (const QJsonObject& item : answerItems(answer))
        modifiers.append({.id = recordId(item, "modifier"),
                          .name = looseText(item, QStringLiteral("name")),
                          .code = looseText(item, QStringLiteral("code"))});
    co_return modifiers;
}

QCoro::Task<QList<MenuSizeOption>> IntegrationsApi::_menuSizes(BusinessController& c) {
    // The temporary MenuApi is gone when this statement ends, before the answer is awaited, so
    // branchMenu must not depend on that object once it has suspended.
    auto call = MenuApi(c).branchMenu(QStringLiteral("AGGREGATOR"));
    const BranchMenu menu = co_await std::move(call);
    QList<MenuSizeOption> sizes;
    for (const BranchMenuSize& size : menu.sizes) {
        // An option is of use only through its id, so a size without one fails the whole list
        // instead of offering a choice that cannot be saved.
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
    // As with the events, the orders stay raw until shown; nothing but the items is kept from this
    // answer.
    co_return ExternalOrders(answerItems(co_await std::move(call)), &ExternalOrder::fromJson, "external order");
}

QCoro::Task<QList<PartnerConnection>> IntegrationsApi::_connections(BusinessController& c, QString base) {
    auto call = c.api().get(connectionPath(base, {}));
    // One reader serves both bases: the hub's settings are filled in only where the connection
    // object carries them.
    co_return recordsOf(co_await std::move(call), &PartnerConnection::fromJson);
}

QCoro::Task<NewPartnerConnection> IntegrationsApi::_createConnection(BusinessController& c, QString name,
                                                                     QString sandboxRestaurantId, QString base) {
    auto call = c.api().post(connectionPath(base, {}),
                             QJsonObject{{QStringLiteral("name"), name},
                                         {QStringLiteral("sandboxRestaurantId"), sandboxRestaurantId}});
    const QJsonObject answer = answerObject(co_await std::move(call));
    // The secret is optional here, so a connection made without one in the answer still returns
    // its id; _rotateSecret, by contrast, treats a missing secret as an error.
    co_return NewPartnerConnection{.id = looseText(answer, QStringLiteral("id")),
                                   .webhookSecret = looseOptText(answer, QStringLiteral("webhookSecret"))};
}

QCoro::Task<void> IntegrationsApi::_updateConnection(BusinessController& c, PartnerConnection connection,
                                                     PartnerConnectionChange change, QString base) {
    const std::optional<ApiVersion> version = wholeVersion(connection.version, "partner connection");
    // The hub's settings form the base of the body, since the server keeps them among the
    // connection's own members; the status and the address are then added beside them.
    QJsonObject body = change.hub ? hubSettingsJson(*change.hub) : QJsonObject();
    if (change.status)
        body.insert(QStringLiteral("status"), *change.status);
    // The two optionals give three cases: unset sends no member and leaves the address alone, set
    // with none inside sends null and clears it, and set with text sends that text.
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
    // This answer is the one chance to show the key, as later reads bring only its prefix. A
    // missing, empty or non-text key is therefore an error, not an empty result.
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
    // The filter is sent only when asked for; otherwise there is no "errors" parameter at all, not
    // one set to false.
    std::optional<ApiQuery> query;
    if (errorsOnly)
        query = ApiQuery{{QStringLiteral("errors"), QStringLiteral("true")}};
    auto call = c.api().get(connectionPath(base, {connectionId, QStringLiteral("requests")}), std::move(query));
    const QJsonValue answer = co_await std::move(call);
    QList<PartnerRequest> requests;
    // Log entries are read leniently: an entry without an id gets an empty one instead of failing
    // the list. Only a JSON true counts as ok, so a missing mark, the number 1 or the text "true"
    // all show as a failed request.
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
    // The caller has to show the new secret now, so an answer without usable text throws rather
    // than letting an empty secret pass for a real one.
    if (!secret.isString() || secret.toString().isEmpty())
        throw FormatException(QStringLiteral("webhook secret: none in the answer"));
    co_return secret.toString();
}

QCoro::Task<WebhookTest> IntegrationsApi::_testWebhook(BusinessController& c, QString connectionId, QString base) {
    auto call = c.api().post(connectionPath(base, {connectionId, QStringLiteral("webhook-test")}), QJsonObject());
    const QJsonObject answer = answerObject(co_await std::move(call));
    // A test that did not succeed is a normal result with ok false and perhaps a text; an
    // exception means that this request itself failed. An answer without the mark counts as not
    // succeeded.
    co_return WebhookTest{.ok = answer.value(QStringLiteral("ok")) == QJsonValue(true),
                          .text = looseOptText(answer, QStringLiteral("text"))};
}
