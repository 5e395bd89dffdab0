/*
 * Finds, branch by branch, the availability records that show a modifier or a set of sizes as
 * stopped. The result is keyed by branch id: an empty list means the branch answered and has no
 * such stop, and a missing key means its call failed.
 */
#include "state/branch_stops.h"

#include "state/menu_api.h"

#include <QLocale>

namespace {

// As the cards read ids: a number as its digits.
QString textOf(const QJsonValue& value) {
    // Fixed notation keeps exponents out, so 12.0 reads as "12" and matches an id sent as text.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.isString() ? value.toString() : QString();
}

bool wanted(const BranchStopsWanted& w, const QJsonObject& record) {
    if (w.modifierId)
        return textOf(record.value(u"modifierId")) == *w.modifierId &&
               textOf(record.value(u"status")) == u"STOP_LIST";
    // Sizes use the opposite test from modifiers: any status but "ACTIVE" counts, a missing one
    // included.
    return w.sizeIds.contains(textOf(record.value(u"productVariantId"))) &&
           textOf(record.value(u"status")) != u"ACTIVE";
}

// The branches are asked one after another, from a copy of the list held by this coroutine.
QCoro::Task<BranchStops> readBranches(BusinessController* c, QList<Branch> branches, BranchStopsWanted w) {
    BranchStops found;
    for (const Branch& b : branches) {
        try {
            auto availabilityCall = w.modifierId ? MenuApi(*c).branchModifierAvailability(b.id)
                                                 : MenuApi(*c).branchAvailability(b.id);
            const QList<QJsonObject> records = co_await std::move(availabilityCall);
            QList<QJsonObject> list;
            for (const QJsonObject& r : records)
                if (wanted(w, r))
                    list << r;
            found.insert(b.id, list);
        } catch (...) {
            // This branch's row stays away; the others still load.
        }
    }
    co_return found;
}

} // namespace

QCoro::Task<BranchStops> stopsAcrossBranches(BusinessController& c, BranchStopsWanted wanted) {
    return readBranches(&c, c.branches(), std::move(wanted));
}
