#include "ui/common/branch_time.h"

#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"

namespace {
BranchClock chosenClock() {
    const auto& chosen = chosenBranchZone();
    return BranchClock(chosen ? chosen() : std::nullopt);
}
} // namespace

std::optional<QDateTime> branchTime(const QVariant& value, const std::optional<QString>& zone) {
    QDateTime moment;
    bool utc = false;
    if (value.metaType().id() == QMetaType::QDateTime) {
        moment = value.toDateTime();
        utc = moment.timeSpec() == Qt::UTC;
    } else {
        // A text with "Z" or an offset names an instant; one without names a local time.
        moment = QDateTime::fromString(value.isValid() ? value.toString() : QString(), Qt::ISODateWithMs);
        utc = moment.timeSpec() != Qt::LocalTime;
    }
    if (!moment.isValid())
        return std::nullopt;
    if (!utc)
        return moment;
    if (zone)
        return BranchClock(zone).of(moment);
    return chosenClock().of(moment);
}

std::optional<QString> zoneOf(const QList<Branch>& branches, const QString& restaurantId) {
    for (const Branch& branch : branches)
        if (branch.id == restaurantId)
            return branch.timezone;
    return std::nullopt;
}

QDate documentToday() {
    return chosenClock().now().date();
}

QString documentNoon(const QDate& date) {
    const BranchClock clock = chosenClock();
    return clock.at(date.year(), date.month(), date.day(), 12).toUTC().toString(Qt::ISODateWithMs);
}
