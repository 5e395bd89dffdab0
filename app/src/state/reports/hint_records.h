#pragma once
// The analytics hints read once: each with its importance, its money effect over its days, the
// report that explains it and the branch or city it is about. Codes stay as they came; the
// effect is the decimal text the server sent (a JSON number by its shortest digits).

#include "state/common/record_info.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What "more" opens: a tab of the reports section, "pnl" or "team-mood".
struct HintLink {
    QString report;
    QDate from; // invalid when missing or no ISO date
    QDate to;
    // Present when the link names them at all; entries that are no texts left out.
    std::optional<QStringList> rows;
    std::optional<QStringList> measures;

    bool operator==(const HintLink&) const = default;
    RECORD_FIELDS(HintLink)
};

struct Hint {
    QString key;
    QString severity; // "HIGH", "MEDIUM" or another code, as it came
    QString title;
    QString text;
    std::optional<QString> effect;
    // The days the effect covers; present whenever the member is (0 for no whole number).
    std::optional<int> effectDays;
    QString restaurantId;
    QString cityId;
    HintLink link;

    RECORD_FIELDS(Hint)
    bool operator==(const Hint&) const = default;
};

// The hints of an answer, in its order; entries that are no objects left out.
QList<Hint> hintsOf(const QJsonObject& answer);
// The title of the task the server made from a hint.
QString createdTaskTitle(const QJsonObject& task);
