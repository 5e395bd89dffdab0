/*
 * Reads the stops of the branches one after another and keeps the records asked for. A branch
 * whose read throws gets no entry, while one that answers without a matching record gets an empty
 * list.
 */
#include "state/menu/branch_stop_records.h"

#include "state/menu/menu_api.h"

namespace {

bool wanted(const BranchStopsWanted& w, const MenuStop& record) {
    // A given add-on id decides alone; sizeIds is then not looked at.
    if (w.modifierId)
        return record.modifierId == *w.modifierId && record.byHand();
    return w.sizeIds.contains(record.productVariantId) && record.status != u"ACTIVE";
}

// The task owns its copies of the branches and of the request, but holds the controller by
// pointer, so the controller must outlive it.
QCoro::Task<BranchStops> readBranches(BusinessController* c, QList<Branch> branches, BranchStopsWanted w) {
    BranchStops found;
    for (const Branch& b : branches) {
        try {
            auto availabilityCall = w.modifierId ? MenuApi(*c).branchModifierAvailability(b.id)
                                                 : MenuApi(*c).branchAvailability(b.id);
            const QList<MenuStop> records = co_await std::move(availabilityCall);
            QList<MenuStop> list;
            for (const MenuStop& r : records)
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
