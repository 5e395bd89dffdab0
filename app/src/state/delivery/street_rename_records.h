#pragma once
// The official street renames of a city as GET /geo/street-renames gives them: the recorded
// pairs, the suggested ones and how many streets the city map knows; and the pair the rename
// dialog records. Texts as the server wrote them (a number by its digits); a member of another
// type reads as "".

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A recorded or a suggested rename.
struct StreetRename {
    QString id;
    QString oldName;
    QString newName;
    QString sourceUrl;
    QString sourceTitle;
    QString decision;
    QString decidedOn;
    // A suggestion's level of the act, as it came.
    QString level;
    // How the city map stands with the pair, a code as it came.
    QString mapState;
    // "revokedAt" is given.
    bool revoked = false;
    QString revokeReason;

    bool operator==(const StreetRename&) const = default;
    RECORD_FIELDS(StreetRename)
};

struct StreetRenames {
    // Streets the city map knows; none when absent or no whole number.
    std::optional<qint64> mapStreets;
    QList<StreetRename> renames;
    QList<StreetRename> suggested;

    bool operator==(const StreetRenames&) const = default;
    RECORD_FIELDS(StreetRenames)
};

// The pair the rename dialog records, as POST /geo/street-renames takes it; the decision, its
// date and the note go only when given.
struct StreetRenameEntry {
    QString oldName;
    QString newName;
    QString sourceUrl;
    QString sourceTitle;
    QString decision;
    QString decidedOn;
    std::optional<QString> note;

    bool operator==(const StreetRenameEntry&) const = default;
    RECORD_FIELDS(StreetRenameEntry)
    QJsonObject toJson() const;
};
