#pragma once
// Server times and document dates in the chosen branch's local time, and back.

#include "state/common/branch_records.h"
#include "ui/common/branch_clock.h"

#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// A server time in local time: a date-time or an ISO-8601 text; one in UTC is moved to the
// zone (the chosen branch's when none is given), any other is given back unchanged; none for
// an empty or unreadable value.
std::optional<QDateTime> branchTime(const QVariant& value, const std::optional<QString>& zone = std::nullopt);
// The same through a clock made once: finding a zone by its name costs more than turning a time.
std::optional<QDateTime> branchTime(const QVariant& value, const BranchClock& clock);
// Server times of one branch in its wall-clock date and time, for lists of thousands: the
// server's own form is read without Qt's parser, and the zone's offset is found once for each
// stretch between its transitions. The same date and time as branchTime through the clock.
class BranchWallClock {
public:
    struct Wall {
        QDate date;
        QTime time;
    };
    explicit BranchWallClock(const BranchClock& clock);
    std::optional<Wall> of(const QJsonValue& value);
    std::optional<Wall> of(const QString& text);
    // A moment already read: one in UTC is moved to the zone, a local time stands as it is.
    std::optional<Wall> of(const std::optional<QDateTime>& moment);

private:
    Wall _wall(qint64 msecs);
    int _offsetAt(qint64 msecs);
    BranchClock _clock;
    qint64 _from = 1;
    qint64 _to = 0;
    int _offset = 0;
};
// The chosen branch's clock.
BranchClock chosenBranchClock();
// The time zone of the listed branch with that id.
std::optional<QString> zoneOf(const QList<Branch>& branches, const QString& restaurantId);
// Today's date in the chosen branch's zone.
QDate documentToday();
// 12:00 of that date in the chosen branch's zone, in UTC, as documents send their dates:
// "2024-03-01T07:00:00.000Z".
QString documentNoon(const QDate& date);
