#pragma once
// The network's rules, for the whole network, a city or a restaurant, with scheduled changes.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

// A rule's value may be of any JSON kind (a truth value, a number, a digit text, a code); absent
// is told apart from null.
using RuleValue = std::optional<QJsonValue>;

struct RuleOption {
    QJsonValue value;
    QString title;

    bool operator==(const RuleOption&) const = default;
    RECORD_FIELDS(RuleOption)
};

struct ScheduledRuleChange {
    QString id;
    QString effectiveDate; // yyyy-MM-dd
    RuleValue value;

    bool operator==(const ScheduledRuleChange&) const = default;
    RECORD_FIELDS(ScheduledRuleChange)
};

// A network rule at one level, as the server sends it.
struct NetworkRule {
    QString key;
    QString section;
    QString sectionTitle;
    QString title;
    QString hint;
    QString type; // BOOL, NUMBER, MONEY, APPROVAL, TEXT, CHOICE
    RuleValue value;
    QString unit;     // empty: none
    QString unitCode; // "MINUTES": a number of minutes
    std::optional<qint64> min;
    std::optional<qint64> max;
    QList<RuleOption> options;
    bool setHere = false;
    QString source;
    QString inheritedFrom;
    RuleValue inherited;
    QList<ScheduledRuleChange> scheduled;
    bool canChange = false;
    QStringList levels;
    QString editor;
    bool money = false;
    bool comingSoon = false; // modules only

    bool operator==(const NetworkRule&) const = default;
    RECORD_FIELDS(NetworkRule)
};

struct NetworkRuleList {
    QList<NetworkRule> rules;
    std::optional<QString> today; // the server's day for the network, yyyy-MM-dd
};

struct RuleHistoryEntry {
    QString changedAtLocal;
    QString level;
    QString placeName; // empty: none
    RuleValue previous;
    RuleValue value;
    QString source;
    QString changedByName; // empty: not known
    bool cancelsScheduled = false;
    QString effectiveDate;

    bool operator==(const RuleHistoryEntry&) const = default;
    RECORD_FIELDS(RuleHistoryEntry)
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
// A rule's new value: for the whole network unless a city or a branch is named, from now
// unless a moment is.
struct NetworkRuleChange {
    QString rule;
    QJsonValue value;
    std::optional<QString> cityId{};
    std::optional<QString> restaurantId{};
    std::optional<QString> effectiveFrom{};
};

class NetworkRulesApi {
public:
    explicit NetworkRulesApi(BusinessController& controller) : _c(controller) {}

    bool canSeeRules() const;
    QCoro::Task<NetworkRuleList> networkRules(std::optional<QString> cityId = std::nullopt,
                                          std::optional<QString> restaurantId = std::nullopt) {
        return _rules(_c, std::move(cityId), std::move(restaurantId));
    }
    QCoro::Task<NetworkRule> setNetworkRule(NetworkRuleChange change) { return _setRule(_c, std::move(change)); }
    QCoro::Task<NetworkRule> cancelScheduledRule(QString rule, QString scheduledId) {
        return _cancelScheduled(_c, std::move(rule), std::move(scheduledId));
    }
    QCoro::Task<QList<RuleHistoryEntry>> networkRuleHistory(QString rule, std::optional<QString> cityId,
                                                       std::optional<QString> restaurantId) {
        return _history(_c, std::move(rule), std::move(cityId), std::move(restaurantId));
    }

private:
    static QCoro::Task<NetworkRuleList> _rules(BusinessController& c, std::optional<QString> cityId,
                                           std::optional<QString> restaurantId);
    static QCoro::Task<NetworkRule> _setRule(BusinessController& c, NetworkRuleChange change);
    static QCoro::Task<NetworkRule> _cancelScheduled(BusinessController& c, QString rule,
                                                     QString scheduledId);
    static QCoro::Task<QList<RuleHistoryEntry>> _history(BusinessController& c, QString rule,
                                                    std::optional<QString> cityId,
                                                    std::optional<QString> restaurantId);

    BusinessController& _c;
};
