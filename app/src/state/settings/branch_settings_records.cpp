/*
 * Lays down how the branch card's three records are read from JSON, one table per record that
 * pairs each member with the reader deciding which JSON types count. Most numbers are kept as
 * text, so the card can show them as they were written. ErtSettings::byKey then finds a parameter
 * by its wire name at run time.
 */
#include "state/settings/branch_settings_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"
#include "state/common/money.h"

using namespace Qt::StringLiterals;

// The two flags have opposite fallbacks: an empty object reads as separateAssembly true and
// cashSlipPrint false.
RECORD_TABLE(BranchSettings, FIELD(kitchenMode, LooseString), FIELD(kdsMarks, LooseOptString),
             FIELD(orderReadyBy, LooseOptString), FIELD(separateAssembly, LooseNotFalse),
             FIELD(cashSlipPrint, LooseTrue), FIELD(tillVarianceThreshold, LooseOptText), FIELD(cashLimit, LooseOptText),
             FIELD(cashLimitMinutes, LooseNumberText), FIELD(tillFloat, LooseOptText), FIELD(dayCloseTime, LooseString),
             FIELD(onlineOrdersCutoffMinutes, LooseOptText), FIELD(courierCashCutoffTime, LooseString),
             FIELD(redeliveryWindowMinutes, LooseOptText))

RECORD_TABLE(ErtSettings, FIELD(packingBufferMinutes, LooseOptText), FIELD(pickupBufferMinutes, LooseOptText),
             FIELD(deliveryMinutes, LooseOptText), FIELD(safetyBufferMinutes, LooseOptText),
             FIELD(problemDelayMinutes, LooseOptText), FIELD(lateToleranceMinutes, LooseOptText))

std::optional<QString> ErtSettings::byKey(const QString& key) const {
    // Pairs each name with a pointer to the member, so only the value found is copied. The names
    // have to match those in the table above, letter case included; a parameter missing here is
    // read but cannot be looked up.
    const std::pair<QLatin1StringView, const std::optional<QString>*> members[]{
        {"packingBufferMinutes"_L1, &packingBufferMinutes},
        {"pickupBufferMinutes"_L1, &pickupBufferMinutes},
        {"deliveryMinutes"_L1, &deliveryMinutes},
        {"safetyBufferMinutes"_L1, &safetyBufferMinutes},
        {"problemDelayMinutes"_L1, &problemDelayMinutes},
        {"lateToleranceMinutes"_L1, &lateToleranceMinutes}};
    for (const auto& [name, member] : members)
        if (key == name)
            return *member;
    // A known parameter without a value also gives none, so the caller cannot tell it from an
    // unknown key.
    return std::nullopt;
}

RECORD_TABLE(ErtNorm, FIELD(productVariantId, LooseKey), FIELD(stationId, LooseKey), FIELD(variantName, LooseString),
             FIELD(stationName, LooseString), FIELD(source, LooseString), FIELD(effectiveMinutes, LooseOptText),
             FIELD(networkMinutes, LooseOptText), FIELD(branchMinutes, LooseOptText))
