#pragma once
// Integrations: aggregator connections with their venues, events, menu mappings and the orders
// aggregators send, and the partner sites and the integration hub with their keys, webhooks and
// request logs. Every change is a plain request with a fresh idempotency key; the two versioned
// records travel with their version in "If-Match".

#include "state/common/business_controller.h"
#include "state/common/lazy_records.h"
#include "state/common/record_info.h"
#include "state/common/rights.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Counters are none where the server sent none (or null); screens show 0 for them.
struct IntegrationHealth {
    QString state; // "OK", "DEGRADED", "DOWN", "IDLE" or other
    std::optional<QString> lastSuccessAt;
    std::optional<QString> lastInboundAt;
    std::optional<qint64> pending;
    std::optional<qint64> dead;
    std::optional<qint64> failed24h;
    std::optional<qint64> awaitingAcceptance;
    std::optional<qint64> mappingErrors;
    std::optional<qint64> unmappedSkus;
    bool operator==(const IntegrationHealth&) const = default;
    RECORD_FIELDS(IntegrationHealth)
};

struct IntegrationVenue {
    QString externalVenueId;
    QString restaurantId; // the branch that prepares its orders
    std::optional<QString> restaurantName;
    bool active = false;
    std::optional<QString> credentialsCode; // none: the network-wide key
    bool credentialsConfigured = false;
    bool operator==(const IntegrationVenue&) const = default;
    RECORD_FIELDS(IntegrationVenue)
    // As the venue list is saved: the number, the branch, on or off, and the own key's name
    // only when it has one.
    QJsonObject toJson() const;
};

struct Integration {
    QString id;
    std::optional<qint64> version; // whole numbers only
    QString code;
    QString provider; // "mock", "wolt", "glovo", "chocofood", "yandex_eda"; "partner" and "hub" are no aggregators
    QString name;
    QString status; // "ACTIVE" or "PAUSED"
    bool autoAccept = false;
    bool linkCustomers = false;
    std::optional<QString> commissionPercent; // decimal text with a point
    IntegrationHealth health;
    bool webhookSecretSet = false;
    bool apiTokenSet = false;
    QList<IntegrationVenue> venues;
    bool availabilitySync = false;
    std::optional<QString> webhookPath;
    bool statusTableDraft = false;
    bool operator==(const Integration&) const = default;
    RECORD_FIELDS(Integration)
};

struct IntegrationEvent {
    QString id;
    QString integrationCode;
    QString kindName;
    QString status; // "PENDING", "FAILED", "DEAD", "SUCCEEDED", "DISMISSED", "UNSUPPORTED", "IGNORED"
    std::optional<qint64> attempts;
    std::optional<qint64> maxAttempts;
    std::optional<QString> lastAttemptAt;
    std::optional<QString> nextAttemptAt;
    std::optional<QString> lastError;
    std::optional<QString> externalOrderRef;
    std::optional<QString> orderNumber;
    std::optional<QString> retriedByName;
    std::optional<QString> retriedAt;
    std::optional<QString> dismissReason;
    bool operator==(const IntegrationEvent&) const = default;
    RECORD_FIELDS(IntegrationEvent)
};

// The events answer whole: the events and the server's counts.
struct IntegrationEvents {
    LazyRecords<IntegrationEvent> items; // read when first shown
    std::optional<qint64> dead;
    std::optional<qint64> pending;
    bool operator==(const IntegrationEvents&) const = default;
};

// The stop lists queued by a sync: how many venues and menu positions.
struct AvailabilitySync {
    std::optional<qint64> venues;
    std::optional<qint64> items;
    bool operator==(const AvailabilitySync&) const = default;
};

// An aggregator position and its pairing with the menu (the queue and the table alike).
struct IntegrationMapping {
    QString id;
    QString externalSku;
    std::optional<QString> externalName;
    QString kind; // "PRODUCT" for a dish position, anything else an add-on
    std::optional<QString> productVariantId;
    std::optional<QString> productVariantName;
    std::optional<QString> modifierId;
    std::optional<QString> modifierName;
    QString status; // "MAPPED", "IGNORED", anything else not paired
    std::optional<qint64> seenCount;
    QString integrationCode;
    std::optional<QString> waitingOrders; // shown as sent
    std::optional<QString> lastSeenAt;
    bool operator==(const IntegrationMapping&) const = default;
    bool isProduct() const { return kind == u"PRODUCT"; }
    RECORD_FIELDS(IntegrationMapping)
};

// What a position is paired with: exactly one of the three.
struct MappingTarget {
    std::optional<QString> productVariantId;
    std::optional<QString> modifierId;
    bool ignore = false;
    bool operator==(const MappingTarget&) const = default;
};

struct MenuModifier {
    QString id;
    QString name;
    QString code;
    bool operator==(const MenuModifier&) const = default;
};

// A size of the aggregator channel's menu, with where it stands: its category and own name.
struct MenuSizeOption {
    QString id;
    QString category;
    QString name;
    std::optional<QString> sizeLabel;
    bool operator==(const MenuSizeOption&) const = default;
};

struct ExternalOrderLine {
    std::optional<QString> quantity;
    QString name;
    std::optional<QString> problem; // present when the position has no pair in the menu
    bool operator==(const ExternalOrderLine&) const = default;
    RECORD_FIELDS(ExternalOrderLine)
};

struct ExternalOrder {
    QString id;
    QString status;
    QList<ExternalOrderLine> lines;
    QString integrationName;
    std::optional<QString> externalNumber;
    std::optional<QString> externalOrderId;
    std::optional<QString> orderNumber;
    std::optional<QString> orderStatus;
    std::optional<QString> fulfillment;
    std::optional<QString> restaurantName;
    std::optional<QString> receivedAt;
    std::optional<QString> externalTotal;
    std::optional<QString> coreTotal;
    std::optional<QString> commissionPercent;
    std::optional<QString> commissionAmount;
    bool commissionDefault = false;
    bool priceMismatch = false;
    std::optional<QString> customerName;
    std::optional<QString> error;
    std::optional<QString> cancelReason;
    bool cancelledByAggregator = false;
    bool operator==(const ExternalOrder&) const = default;
    RECORD_FIELDS(ExternalOrder)
};

// An answer's orders, read when first shown.
using ExternalOrders = LazyRecords<ExternalOrder>;

// A key of a connection: only its prefix is ever shown again.
struct PartnerKey {
    QString id;
    std::optional<QString> mode; // "LIVE" is a live key, anything else a test key
    QString state;               // "ACTIVE", "EXPIRED", "REVOKED" or other
    QString prefix;
    std::optional<QString> expiresAt;
    std::optional<QString> revokedAt;
    std::optional<QString> lastUsedAt;
    bool operator==(const PartnerKey&) const = default;
    RECORD_FIELDS(PartnerKey)
    bool live() const { return mode == u"LIVE"; }
};

struct HubHealth {
    std::optional<QString> text;
    QString state;
    std::optional<QString> lastRequestAt;
    std::optional<QString> lastOrderAt;
    std::optional<qint64> dead;
    bool operator==(const HubHealth&) const = default;
    RECORD_FIELDS(HubHealth)
};

struct HubBranch {
    QString restaurantId;
    std::optional<QString> externalId; // the hub's own number; none sends no number
    QString name;
    bool operator==(const HubBranch&) const = default;
    RECORD_FIELDS(HubBranch)
};

// The hub's branches, aggregators, commissions and sum threshold: as read, and as a change.
struct HubSettings {
    QList<HubBranch> restaurants;
    QStringList aggregators;
    // Per aggregator code, in the order given; a decimal text with a point, or none.
    QList<std::pair<QString, std::optional<QString>>> commissions;
    std::optional<QString> mismatchThreshold;
    bool operator==(const HubSettings&) const = default;
    RECORD_FIELDS(HubSettings)
};

struct PartnerConnection {
    QString id;
    std::optional<qint64> version; // whole numbers only
    QString name;
    QString status; // "PAUSED" accepts no orders; anything else does
    std::optional<QString> sandboxRestaurantName;
    QList<PartnerKey> keys;
    std::optional<QString> webhookUrl;
    // The hub connection's own members; a site has none of them.
    std::optional<HubHealth> health;
    std::optional<HubSettings> hub;
    bool operator==(const PartnerConnection&) const = default;
    bool accepting() const { return status != u"PAUSED"; }
    RECORD_FIELDS(PartnerConnection)
};

// One change of a connection; what is unset is not sent.
struct PartnerConnectionChange {
    std::optional<QString> status;
    std::optional<std::optional<QString>> webhookUrl; // a none inside clears the address
    std::optional<HubSettings> hub;
};

// One change of an aggregator connection: exactly one member is set.
struct IntegrationChange {
    std::optional<QString> status;
    std::optional<bool> autoAccept;
    std::optional<bool> linkCustomers;
    std::optional<QString> commissionPercent;
};

struct NewIntegration {
    QString code;
    QString provider;
    QString name;
    QString commissionPercent;
};

// A connection just made, with its signing secret: shown once, kept nowhere.
struct NewPartnerConnection {
    QString id;
    std::optional<QString> webhookSecret;
};

struct PartnerRequest {
    QString id; // whatever the server sent, as text
    std::optional<QString> at;
    bool ok = false;
    QString text;
    std::optional<QString> keyKind; // shown as it comes
    std::optional<qint64> durationMs;
    bool operator==(const PartnerRequest&) const = default;
};

struct WebhookTest {
    bool ok = false;
    std::optional<QString> text;
    bool operator==(const WebhookTest&) const = default;
};

class IntegrationsApi {
public:
    explicit IntegrationsApi(BusinessController& controller) : _c(controller) {}

    static inline const QString partnerBase = QStringLiteral("/partner-connections");
    static inline const QString hubBase = QStringLiteral("/hub-connections");

    // Rights: the permission set only, never the server.
    static bool canSeeIntegrations(const BusinessController& c) {
        return holdsAny(c.permissions(), {"integration.view", "integration.manage"});
    }
    static bool canManageIntegrations(const BusinessController& c) {
        return holdsAny(c.permissions(), {"integration.manage"});
    }
    static bool canAcceptOrders(const BusinessController& c) { return holdsAny(c.permissions(), {"order.accept"}); }
    static bool canCancelOrders(const BusinessController& c) { return canCancelOrders(c.permissions()); }
    // The dispatch board asks with the rights it was given.
    static bool canCancelOrders(const QSet<QString>& permissions) { return holdsAny(permissions, {"order.cancel"}); }

    // Aggregator connections and their events.
    QCoro::Task<QList<Integration>> integrations() { return _integrations(_c); }
    QCoro::Task<void> createIntegration(NewIntegration integration) { return _create(_c, std::move(integration)); }
    // FormatException, before any request, when the record has no whole version.
    QCoro::Task<void> updateIntegration(Integration integration, IntegrationChange change) {
        return _update(_c, std::move(integration), std::move(change));
    }
    QCoro::Task<void> replaceVenues(QString integrationId, QList<IntegrationVenue> venues) {
        return _venues(_c, std::move(integrationId), std::move(venues));
    }
    QCoro::Task<AvailabilitySync> syncAvailability(QString integrationId) { return _sync(_c, std::move(integrationId)); }
    QCoro::Task<IntegrationEvents> integrationEvents(std::optional<QString> status = std::nullopt) {
        return _events(_c, std::move(status));
    }
    QCoro::Task<void> dismissIntegrationEvent(QString eventId, QString reason) {
        return _post(_c, QStringLiteral("integration-events"), std::move(eventId), QStringLiteral("dismiss"),
                     QJsonObject{{QStringLiteral("reason"), reason}});
    }
    // The event after the new attempt: its status tells the outcome.
    QCoro::Task<IntegrationEvent> retryIntegrationEvent(QString eventId) { return _retry(_c, std::move(eventId)); }

    // Menu mapping.
    QCoro::Task<QList<IntegrationMapping>> integrationMappings(QString integrationId) {
        return _mappings(_c, std::move(integrationId));
    }
    QCoro::Task<QList<IntegrationMapping>> integrationExceptions() { return _exceptions(_c); }
    QCoro::Task<void> setMapping(QString mappingId, MappingTarget target) {
        return _setMapping(_c, std::move(mappingId), std::move(target));
    }
    QCoro::Task<QList<MenuModifier>> modifiers() { return _modifiers(_c); }
    // The sizes of the current branch's "AGGREGATOR" menu, category by category in its order.
    QCoro::Task<QList<MenuSizeOption>> aggregatorMenuSizes() { return _menuSizes(_c); }

    // Orders sent by aggregators.
    QCoro::Task<ExternalOrders> externalOrders(std::optional<QString> status = std::nullopt) {
        return _orders(_c, std::move(status));
    }
    QCoro::Task<void> acceptExternalOrder(QString orderId) {
        return _post(_c, QStringLiteral("external-orders"), std::move(orderId), QStringLiteral("accept"), {});
    }
    QCoro::Task<void> rejectExternalOrder(QString orderId, QString reason) {
        return _post(_c, QStringLiteral("external-orders"), std::move(orderId), QStringLiteral("reject"),
                     QJsonObject{{QStringLiteral("reason"), reason}, {QStringLiteral("code"), QStringLiteral("GENERIC")}});
    }
    QCoro::Task<void> reimportExternalOrder(QString orderId) {
        return _post(_c, QStringLiteral("external-orders"), std::move(orderId), QStringLiteral("import"), {});
    }

    // Partner sites (partnerBase) and the integration hub (hubBase): base is one of the two.
    QCoro::Task<QList<PartnerConnection>> partnerConnections(QString base) { return _connections(_c, std::move(base)); }
    QCoro::Task<NewPartnerConnection> createPartnerConnection(QString name, QString sandboxRestaurantId, QString base) {
        return _createConnection(_c, std::move(name), std::move(sandboxRestaurantId), std::move(base));
    }
    // FormatException, before any request, when the record has no whole version.
    QCoro::Task<void> updatePartnerConnection(PartnerConnection connection, PartnerConnectionChange change,
                                              QString base) {
        return _updateConnection(_c, std::move(connection), std::move(change), std::move(base));
    }
    // The new key in plain: shown once, kept nowhere.
    QCoro::Task<QString> issuePartnerKey(QString connectionId, QString mode, int validDays, QString base) {
        return _issueKey(_c, std::move(connectionId), std::move(mode), validDays, std::move(base));
    }
    QCoro::Task<void> revokePartnerKey(QString connectionId, QString keyId, QString reason, QString base) {
        return _revokeKey(_c, std::move(connectionId), std::move(keyId), std::move(reason), std::move(base));
    }
    QCoro::Task<QList<PartnerRequest>> partnerRequests(QString connectionId, QString base, bool errorsOnly) {
        return _requests(_c, std::move(connectionId), std::move(base), errorsOnly);
    }
    // The new signing secret in plain: shown once, kept nowhere.
    QCoro::Task<QString> rotatePartnerWebhookSecret(QString connectionId, QString base) {
        return _rotateSecret(_c, std::move(connectionId), std::move(base));
    }
    QCoro::Task<WebhookTest> testPartnerWebhook(QString connectionId, QString base) {
        return _testWebhook(_c, std::move(connectionId), std::move(base));
    }

private:
    static QCoro::Task<QList<Integration>> _integrations(BusinessController& c);
    static QCoro::Task<void> _create(BusinessController& c, NewIntegration integration);
    static QCoro::Task<void> _update(BusinessController& c, Integration integration, IntegrationChange change);
    static QCoro::Task<void> _venues(BusinessController& c, QString integrationId, QList<IntegrationVenue> venues);
    static QCoro::Task<AvailabilitySync> _sync(BusinessController& c, QString integrationId);
    static QCoro::Task<IntegrationEvents> _events(BusinessController& c, std::optional<QString> status);
    static QCoro::Task<IntegrationEvent> _retry(BusinessController& c, QString eventId);
    // POST /{collection}/{id}/{verb}.
    static QCoro::Task<void> _post(BusinessController& c, QString collection, QString id, QString verb,
                                   QJsonObject body);
    static QCoro::Task<QList<IntegrationMapping>> _mappings(BusinessController& c, QString integrationId);
    static QCoro::Task<QList<IntegrationMapping>> _exceptions(BusinessController& c);
    static QCoro::Task<void> _setMapping(BusinessController& c, QString mappingId, MappingTarget target);
    static QCoro::Task<QList<MenuModifier>> _modifiers(BusinessController& c);
    static QCoro::Task<QList<MenuSizeOption>> _menuSizes(BusinessController& c);
    static QCoro::Task<ExternalOrders> _orders(BusinessController& c, std::optional<QString> status);
    static QCoro::Task<QList<PartnerConnection>> _connections(BusinessController& c, QString base);
    static QCoro::Task<NewPartnerConnection> _createConnection(BusinessController& c, QString name,
                                                               QString sandboxRestaurantId, QString base);
    static QCoro::Task<void> _updateConnection(BusinessController& c, PartnerConnection connection,
                                               PartnerConnectionChange change, QString base);
    static QCoro::Task<QString> _issueKey(BusinessController& c, QString connectionId, QString mode, int validDays,
                                          QString base);
    static QCoro::Task<void> _revokeKey(BusinessController& c, QString connectionId, QString keyId, QString reason,
                                        QString base);
    static QCoro::Task<QList<PartnerRequest>> _requests(BusinessController& c, QString connectionId, QString base,
                                                        bool errorsOnly);
    static QCoro::Task<QString> _rotateSecret(BusinessController& c, QString connectionId, QString base);
    static QCoro::Task<WebhookTest> _testWebhook(BusinessController& c, QString connectionId, QString base);

    BusinessController& _c;
};
