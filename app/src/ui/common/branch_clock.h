#pragma once
// The one clock for a branch's dates and times: a screen makes it from the current branch's
// time zone and never reads the machine's zone. A name that is missing or unknown falls back
// to the network's zone (which the root view points at the first branch's zone on every
// rebuild), then to "Asia/Almaty".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <functional>
#include <optional>

class BusinessController;

class BranchClock {
public:
    explicit BranchClock(const std::optional<QString>& zone = std::nullopt);

    // The network's zone name, or none; the root view sets it on every rebuild.
    static std::function<std::optional<QString>()>& networkZone();
    // The routine the root view installs: the zone of the signed-in user's first branch, read
    // at each call.
    static std::function<std::optional<QString>()> firstBranchZone(const BusinessController* controller);
    // The source of "now" for every clock; tests replace it.
    static std::function<QDateTime()>& menuNow();
    // The zone for a name (or none) by the fallback rule above; always valid.
    static QTimeZone _location(const std::optional<QString>& zone);

    const QTimeZone& zone() const { return _zone; }
    // That wall-clock time in the clock's zone.
    QDateTime at(int year, int month, int day, int hour = 0, int minute = 0) const;
    // The same instant in the clock's zone.
    QDateTime of(const QDateTime& moment) const;
    QDateTime now() const;
    // "05.03.2025 09:07" in the clock's zone, for a date-time or an ISO-8601 text (one without
    // an offset read as the machine's local time); "" for anything else.
    QString format(const QVariant& value) const;

private:
    QTimeZone _zone;
};
