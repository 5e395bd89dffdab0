/*
 * Finds a time zone once, when a clock is made, and then expresses instants in it. The constructor
 * passes the optional name to _location, which tries that name, then the networkZone hook, then
 * kFallbackZone; at, of, now and format work from the stored _zone. The hooks live in
 * function-local statics handed out by reference, so assigning to one changes the source for every
 * clock, while a clock already made keeps its zone.
 */
#include "ui/common/branch_clock.h"

#include "state/common/business_controller.h"

namespace {
const QByteArray kFallbackZone = QByteArrayLiteral("Asia/Almaty");

std::optional<QString> askNetwork() {
    const auto& network = BranchClock::networkZone();
    return network ? network() : std::nullopt;
}

QTimeZone lookUp(const std::optional<QString>& name) {
    // An empty name is one the database lacks (QTimeZone would read it as UTC).
    if (name && name->isEmpty())
        return QTimeZone();
    return QTimeZone(name ? name->toUtf8() : kFallbackZone);
}
} // namespace

std::function<std::optional<QString>()>& BranchClock::networkZone() {
    static std::function<std::optional<QString>()> hook;
    return hook;
}

std::function<QDateTime()>& BranchClock::menuNow() {
    static std::function<QDateTime()> source = [] { return QDateTime::currentDateTime(); };
    return source;
}

std::function<std::optional<QString>()> BranchClock::firstBranchZone(const BusinessController* controller) {
    // The controller is captured as a raw pointer and read at each call, so it has to outlive the
    // returned function.
    return [controller]() -> std::optional<QString> {
        if (controller->branches().isEmpty())
            return std::nullopt;
        return controller->branches().first().timezone;
    };
}

QTimeZone BranchClock::_location(const std::optional<QString>& zone) {
    // An empty name is a name the database lacks, not a missing one.
    QTimeZone found = lookUp(zone ? zone : askNetwork());
    if (found.isValid())
        return found;
    // A given name that the database lacks leads here, so the network's name is tried next; lookUp
    // turns a missing one into kFallbackZone.
    found = lookUp(askNetwork());
    return found.isValid() ? found : QTimeZone(kFallbackZone);
}

BranchClock::BranchClock(const std::optional<QString>& zone) : _zone(_location(zone)) {}

QDateTime BranchClock::at(int year, int month, int day, int hour, int minute) const {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), _zone);
}

QDateTime BranchClock::of(const QDateTime& moment) const {
    return moment.toTimeZone(_zone);
}

QDateTime BranchClock::now() const {
    return of(menuNow()());
}

QString BranchClock::format(const QVariant& value) const {
    QDateTime moment;
    if (value.metaType().id() == QMetaType::QDateTime)
        moment = value.toDateTime();
    else if (value.metaType().id() == QMetaType::QString)
        moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        return QString();
    return of(moment).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}
