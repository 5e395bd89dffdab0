#pragma once
// The control answers the screens show: the report catalogue by section, the dictionary of the
// control indicators, and a branch's online pause with its channels and options. Each is read once; every
// member reads as far as it can, as the pages always did: a member of another type reads as absent, codes
// stay as they came.

#include <QDateTime>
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
};

struct CatalogueSection {
    QString code;
    QString title;
    QList<CatalogueReport> reports;
    // Names of reports the program has no screen for.
    QStringList missing;

    static CatalogueSection fromJson(const QJsonObject& json);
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

    static KpiEntry fromJson(const QJsonObject& json);
};

// Minutes as the pause answers give them: a whole number, or a text of digits, clamped to int;
// 0 for anything else.
int pauseMinutes(const QJsonValue& value);

struct PauseChannel {
    QString integrationId;
    QString name;
    // Only a true "supported" can pause the channel.
    bool supported = false;
    // "SENT", "FAILED", or anything else (still waiting), as it came.
    QString status;
};

struct PauseOption {
    // "END_OF_DAY" or a number of minutes as text, as it came.
    QString option;
    QString untilText;
    // None when "until" is no date-time with its offset.
    std::optional<QDateTime> until;
    int minutes = 0;

    static PauseOption fromJson(const QJsonObject& json);
};

struct RunningPause {
    QString untilText;
    std::optional<QDateTime> until;
    bool untilEndOfDay = false;
    QString startedByName;
};

struct RunningExtra {
    int extraMinutes = 0;
    QString untilText;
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

    static OnlinePauseState fromJson(const QJsonObject& json);
};
