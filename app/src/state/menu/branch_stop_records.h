#pragma once
// The stops of one dish or add-on in every branch of the network, read branch by branch: the
// stop sections of the dish card and the add-on card show one row per branch that answered.

#include "state/common/business_controller.h"
#include "state/menu/menu_stop_records.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What to read the branches for: a dish's sizes (every record of them that is not on sale) or
// one add-on (its stop-list records).
struct BranchStopsWanted {
    QSet<QString> sizeIds{};
    std::optional<QString> modifierId{};
};

// The wanted records by branch id, in no order; a branch whose read failed is left out, so its
// row stays away instead of reading "on sale".
using BranchStops = QHash<QString, QList<MenuStop>>;
QCoro::Task<BranchStops> stopsAcrossBranches(BusinessController& c, BranchStopsWanted wanted);
