#pragma once
// The team mood survey's settings and results, read once from the server's answers. Averages and
// shares stay the texts the server wrote (a number as its digits); counts are whole numbers.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct TeamMoodSettings {
    bool canManage = false;
    bool enabled = false;
    bool showNames = false;

    bool operator==(const TeamMoodSettings&) const = default;
    RECORD_FIELDS(TeamMoodSettings)
};

// The figures of a period, a branch or a position.
struct MoodFigures {
    std::optional<QString> average;
    qint64 answers = 0;
    std::optional<QString> hardPct;

    bool operator==(const MoodFigures&) const = default;
    RECORD_FIELDS(MoodFigures)
};

// One day or week of the series.
struct MoodPoint {
    std::optional<QString> period;
    MoodFigures figures;

    bool operator==(const MoodPoint&) const = default;
    RECORD_FIELDS(MoodPoint)
};

struct MoodBranch {
    std::optional<QString> restaurantId;
    QString name;
    MoodFigures figures;
    QList<MoodPoint> series;

    bool operator==(const MoodBranch&) const = default;
    RECORD_FIELDS(MoodBranch)
};

struct MoodPosition {
    std::optional<QString> positionId;
    QString name;
    MoodFigures figures;

    bool operator==(const MoodPosition&) const = default;
    RECORD_FIELDS(MoodPosition)
};

struct MoodComment {
    std::optional<QString> id;
    qint64 score = 0;
    std::optional<QString> businessDate;
    QString restaurantName;
    // Shown only when the network shows names.
    QString positionName;
    QString employeeName;
    QString comment;

    bool operator==(const MoodComment&) const = default;
    RECORD_FIELDS(MoodComment)
};

struct TeamMood {
    // "day" or "week".
    QString by;
    MoodFigures total;
    MoodFigures previous;
    QList<MoodPoint> series;
    QList<MoodBranch> restaurants;
    QList<MoodPosition> positions;
    bool showNames = false;
    QList<MoodComment> comments;

    bool operator==(const TeamMood&) const = default;
    bool weekly() const { return by == u"week"; }
    RECORD_FIELDS(TeamMood)
};
