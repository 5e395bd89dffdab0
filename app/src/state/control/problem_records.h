#pragma once
// The problem record the card shows: GET /problems/{id} and every work action answer it. Read
// once; a member of another type reads as absent, codes stay as they came. Texts the card shows
// "in their text form" (labels, titles, ids of rows and options) read a number by its digits and
// a truth value as "true"/"false"; plain texts read only texts. Times are instants in the local
// zone, none when they are no date-time.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where a problem (or one of its objects) is fixed in the program: a resolve screen code and the
// object it is about.
struct ProblemScreenLink {
    QString screen;
    // Ids as text, or a whole number's digits; none for anything else.
    std::optional<QString> restaurantId;
    std::optional<QString> objectType;
    std::optional<QString> objectId;

    bool operator==(const ProblemScreenLink&) const = default;
    RECORD_FIELDS(ProblemScreenLink)
};

struct ProblemEvent {
    QString kind;
    std::optional<QDateTime> at;
    std::optional<QString> actorName;
    std::optional<QString> severity;
    std::optional<QString> comment;
    bool operator==(const ProblemEvent&) const = default;
    RECORD_FIELDS(ProblemEvent)
};

struct ProblemRef {
    QString id;
    QString type;
    QString label;
    QString path;
    // Present when "screen" is an object with members.
    std::optional<ProblemScreenLink> screen;
    bool operator==(const ProblemRef&) const = default;
    RECORD_FIELDS(ProblemRef)
};

struct ProblemTask {
    QString title;
    QString status;
    std::optional<QString> assigneeName;
    bool operator==(const ProblemTask&) const = default;
    RECORD_FIELDS(ProblemTask)
};

struct ProblemAnswer {
    QString code;
    QString label;
    // Only "DANGER" makes the red button.
    bool danger = false;
    // Present when the answer has a "reason" member at all: its starting text.
    std::optional<QString> reason;
    struct Confirm {
        QString title;
        QString body;
        bool operator==(const Confirm&) const = default;
        RECORD_FIELDS(Confirm)
    };
    std::optional<Confirm> confirm;
    bool operator==(const ProblemAnswer&) const = default;
    RECORD_FIELDS(ProblemAnswer)
};

struct ProblemDetailLine {
    QString label;
    QString value;
    bool operator==(const ProblemDetailLine&) const = default;
    RECORD_FIELDS(ProblemDetailLine)
};

struct ProblemAsk {
    QString question;
    std::optional<QString> text;
    QList<ProblemDetailLine> details;
    QList<ProblemAnswer> answers;
    bool operator==(const ProblemAsk&) const = default;
    RECORD_FIELDS(ProblemAsk)
};

struct ProblemRowAction {
    QString code;
    // "CALL", "PICK" or anything else, as it came.
    QString kind;
    QString label;
    QString phone;
    bool needsReason = false;
    bool operator==(const ProblemRowAction&) const = default;
    RECORD_FIELDS(ProblemRowAction)
};

struct ProblemActionRow {
    QString targetId;
    QString label;
    QStringList lines;
    bool urgent = false;
    QList<ProblemRowAction> actions;
    bool operator==(const ProblemActionRow&) const = default;
    RECORD_FIELDS(ProblemActionRow)
};

struct ProblemActionRows {
    QString title;
    QList<ProblemActionRow> items;
    bool operator==(const ProblemActionRows&) const = default;
    RECORD_FIELDS(ProblemActionRows)
};

struct ProblemResolvers {
    QStringList people;
    QStringList roles;
    bool operator==(const ProblemResolvers&) const = default;
    RECORD_FIELDS(ProblemResolvers)
};

struct Problem {
    QString id;
    QString status;
    QString severity;
    QString domain;
    QString typeName;
    std::optional<QString> summary;
    QString title;
    // None for a problem of the whole network.
    std::optional<QString> restaurantId;
    QString restaurantName;
    // None while nobody works on it.
    std::optional<QString> ownerUserId;
    QString ownerName;
    // Absent or no whole number within int: 1.
    int recentCount = 1;
    std::optional<QDateTime> detectedAt;
    std::optional<QDateTime> dueAt;
    std::optional<QDateTime> clearedAt;
    QString result;
    QString resolution;
    QString resolvedByName;
    std::optional<QDateTime> resolvedAt;
    QList<ProblemEvent> events;
    // The work action codes; other entries left out.
    QStringList actions;
    // Present when "resolveAction" is an object with members.
    std::optional<ProblemScreenLink> resolveAction;
    QList<ProblemRef> primary;
    QList<ProblemTask> tasks;
    QString entityId;
    std::optional<ProblemAsk> ask;
    std::optional<ProblemActionRows> rows;
    QStringList recommendation;
    bool onSite = false;
    std::optional<ProblemResolvers> resolveBy;

    bool resolved() const { return status == QLatin1String("RESOLVED"); }
    bool operator==(const Problem&) const = default;
    RECORD_FIELDS(Problem)
};

// A time of the problem record as the card reads it.
std::optional<QDateTime> problemMoment(const QJsonValue& value);

// One choice of a pick action.
struct ProblemOption {
    // The id in its text form, for keys.
    QString id;
    // The id as it came (a text or a number), sent back as "value"; undefined for anything else.
    QJsonValue value;
    QString label;
    std::optional<QString> note;
    bool enabled = false;

    bool operator==(const ProblemOption&) const = default;
    RECORD_FIELDS(ProblemOption)
};

// A person the problem can be given to.
struct ProblemAssignee {
    QString userId;
    QString fullName;
    std::optional<QString> position;

    bool operator==(const ProblemAssignee&) const = default;
    RECORD_FIELDS(ProblemAssignee)
};

// A work action as it is sent: the last segment of its path and its body.
struct ProblemWork {
    QString what;
    QJsonObject body;

    static ProblemWork take();
    static ProblemWork assign(const QString& userId);
    static ProblemWork comment(const QString& text);
    static ProblemWork task(const QString& title);
    static ProblemWork resolve(const QString& result, const QString& resolution);
    // A question's answer, a row's direct action, or a pick's chosen option; parts not given
    // are left out.
    static ProblemWork action(const QString& code, const std::optional<QString>& targetId = std::nullopt,
                              const QJsonValue& value = QJsonValue::Undefined,
                              const std::optional<QString>& reason = std::nullopt);
    // A question's answer, with its reason when one was asked.
    static ProblemWork answer(const QString& code, const std::optional<QString>& reason) {
        return action(code, std::nullopt, QJsonValue::Undefined, reason);
    }
};
