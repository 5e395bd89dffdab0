#pragma once
// The control answers the screens show: the report catalogue by section, the dictionary of the
// control indicators, a branch's online pause with its channels and options, and a branch's live
// card. Each is read once; every
// member reads as far as it can, as the pages always did: a member of another type reads as absent, codes
// stay as they came.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CatalogueReport {
    // None when the report has no text code (the page then names it by its title).
    std::optional<QString> code;
    QString title;
    // Where the report lives, "Section › Tab"; none: it has no screen yet.
    std::optional<QString> screen;
    // Only a true "allowed" lets the user see it.
    bool allowed = false;
    bool operator==(const CatalogueReport&) const = default;
    RECORD_FIELDS(CatalogueReport)
};

struct CatalogueSection {
    QString code;
    QString title;
    QList<CatalogueReport> reports;
    // Names of reports the program has no screen for.
    QStringList missing;

    bool operator==(const CatalogueSection&) const = default;
    RECORD_FIELDS(CatalogueSection)
};

struct KpiEntry {
    QString code;
    QString name;
    QString group;
    QString period;
    std::optional<QString> description;
    QString formula;
    QString source;
    QStringList levels;
    // Only a true filter counts.
    bool byChannel = false;
    bool byZone = false;
    std::optional<QString> red;
    QString drillDown;

    bool operator==(const KpiEntry&) const = default;
    RECORD_FIELDS(KpiEntry)
};

// A count or minutes as the control answers give them: a whole number (a fraction cut toward
// zero), or a text of digits, clamped to int; 0 for anything else.
int controlCount(const QJsonValue& value);

struct PauseChannel {
    QString integrationId;
    QString name;
    // Only a true "supported" can pause the channel.
    bool supported = false;
    // "SENT", "FAILED", or anything else (still waiting), as it came.
    QString status;
    bool operator==(const PauseChannel&) const = default;
    RECORD_FIELDS(PauseChannel)
};

struct PauseOption {
    // "END_OF_DAY" or a number of minutes as text, as it came.
    QString option;
    QString untilText;
    // None when "until" is no date-time with its offset.
    std::optional<QDateTime> until;
    int minutes = 0;

    bool operator==(const PauseOption&) const = default;
    RECORD_FIELDS(PauseOption)
};

struct RunningPause {
    QString untilText;
    std::optional<QDateTime> until;
    bool untilEndOfDay = false;
    QString startedByName;
    bool operator==(const RunningPause&) const = default;
    RECORD_FIELDS(RunningPause)
};

struct RunningExtra {
    int extraMinutes = 0;
    QString untilText;
    bool operator==(const RunningExtra&) const = default;
    RECORD_FIELDS(RunningExtra)
};

// One branch's online pause, or an entry of the running pauses of the network.
struct OnlinePauseState {
    QString restaurantId;
    QString restaurantName;
    // Present only when the answer holds an object.
    std::optional<RunningPause> pause;
    std::optional<RunningExtra> extra;
    QList<PauseChannel> channels;
    QList<PauseOption> pauseOptions;
    QList<PauseOption> extraOptions;

    bool operator==(const OnlinePauseState&) const = default;
    RECORD_FIELDS(OnlinePauseState)
};

struct LiveDevice {
    // Only a true "online" is online.
    bool online = false;
    QString kind;
    QString name;
    bool operator==(const LiveDevice&) const = default;
    RECORD_FIELDS(LiveDevice)
};

struct LiveOldestOrder {
    QString number;
    int ageMinutes = 0;
    bool late = false;
    bool operator==(const LiveOldestOrder&) const = default;
    RECORD_FIELDS(LiveOldestOrder)
};

struct LiveCouriers {
    int available = 0;
    int busy = 0;
    int unavailable = 0;
    bool operator==(const LiveCouriers&) const = default;
    RECORD_FIELDS(LiveCouriers)
};

struct LiveLateOrder {
    QString number;
    int lateMinutes = 0;
    bool operator==(const LiveLateOrder&) const = default;
    RECORD_FIELDS(LiveLateOrder)
};

struct LivePerson {
    QString name;
    QString position;
    bool operator==(const LivePerson&) const = default;
    RECORD_FIELDS(LivePerson)
};

struct LiveProblem {
    QString id;
    QString severity;
    QString title;
    QString typeName;
    std::optional<QString> restaurantName;
    bool operator==(const LiveProblem&) const = default;
    RECORD_FIELDS(LiveProblem)
};

// A branch's live card. Texts and counts read as the card always showed them: a number's digits or
// a text as it came; counts through controlCount.
struct LiveBranch {
    QString name;
    QString state;
    QString businessDate;
    QString ordersToday;
    // None when null or absent (no right to see it, no till).
    std::optional<QString> revenueToday;
    std::optional<QString> cashRegister;
    QString ordersInProgress;
    int ordersInKitchen = 0;
    int kitchenTasks = 0;
    int lateOrders = 0;
    std::optional<LiveOldestOrder> oldestOrder;
    std::optional<LiveCouriers> couriers;
    QList<LiveDevice> devices;
    QList<LiveLateOrder> late;
    QList<LivePerson> onShift;
    QList<LiveProblem> problems;

    bool operator==(const LiveBranch&) const = default;
    RECORD_FIELDS(LiveBranch)
};

// One problem of the problems list. Texts only as texts; times as instants, none when unreadable;
// only a true "overdue" counts.
struct ProblemSummary {
    QString id;
    QString severity;
    QString status;
    QString typeName;
    QString title;
    std::optional<QString> summary;
    QString restaurantId;
    QString restaurantName;
    QString ownerName;
    std::optional<QDateTime> detectedAt;
    std::optional<QDateTime> dueAt;
    bool overdue = false;

    bool operator==(const ProblemSummary&) const = default;
    RECORD_FIELDS(ProblemSummary)
};

// The open counts beside the list (and the board's): numbers only, clamped to 0…1e9; 0 for anything else.
struct ProblemCounts {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int overdue = 0;

    // The count of a severity code; 0 for an unknown one.
    int of(const QString& severity) const;
    bool operator==(const ProblemCounts&) const = default;
    RECORD_FIELDS(ProblemCounts)
};

struct ProblemList {
    QList<ProblemSummary> items;
    ProblemCounts counts;

    bool operator==(const ProblemList&) const = default;
    RECORD_FIELDS(ProblemList)
};

// What a check of every rule found: numbers clamped to 0…1e9; failed only when a number not 0.
struct ProblemSweep {
    int created = 0;
    int updated = 0;
    int autoResolved = 0;
    std::optional<int> failed;

    bool operator==(const ProblemSweep&) const = default;
    RECORD_FIELDS(ProblemSweep)
};

// The control settings: each threshold by its key, a text as it came or a number by its shortest
// digits; a member of any other type is left out, so its field shows empty.
struct ControlSettings {
    QHash<QString, QString> thresholds;

    std::optional<QString> threshold(const QString& key) const;
    static ControlSettings fromJson(const QJsonObject& json);
    bool operator==(const ControlSettings&) const = default;
};

// A changed threshold as it is sent: a whole one as its number, a decimal one as its text, and
// one with no value (a cleared field) as null.
struct ThresholdChange {
    QString key;
    std::optional<QString> value;
    bool whole = false;

    QJsonValue toJson() const;
    bool operator==(const ThresholdChange&) const = default;
};
