#pragma once
// The branch card's records: the branch settings (GET /restaurants/{id}/settings), the ready-time
// parameters and the cooking norms. Read once where the answer comes in; a member of another type
// reads as absent, codes stay as they came. Numbers the card shows in its fields keep the digits
// the server wrote (a text as it came).

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct BranchSettings {
    // "KDS", "PRINT_ONLY", "MIXED" or a newer code; "" when absent.
    QString kitchenMode;
    // The branch's marks mode and who marks an order ready; none when the server left them out.
    std::optional<QString> kdsMarks;
    std::optional<QString> orderReadyBy;
    // Only a JSON false means no separate assembly.
    bool separateAssembly = true;
    bool cashSlipPrint = false;
    std::optional<QString> tillVarianceThreshold;
    std::optional<QString> cashLimit;
    // A number only: a text is no count of minutes.
    std::optional<QString> cashLimitMinutes;
    std::optional<QString> tillFloat;
    QString dayCloseTime;
    std::optional<QString> onlineOrdersCutoffMinutes;
    QString courierCashCutoffTime;
    std::optional<QString> redeliveryWindowMinutes;

    RECORD_FIELDS(BranchSettings)
    bool operator==(const BranchSettings&) const = default;
};

// The ready-time parameters, each in minutes.
struct ErtSettings {
    std::optional<QString> packingBufferMinutes;
    std::optional<QString> pickupBufferMinutes;
    std::optional<QString> deliveryMinutes;
    std::optional<QString> safetyBufferMinutes;
    std::optional<QString> problemDelayMinutes;
    std::optional<QString> lateToleranceMinutes;

    RECORD_FIELDS(ErtSettings)
    // The parameter under its server key; none for another key.
    std::optional<QString> byKey(const QString& key) const;
    bool operator==(const ErtSettings&) const = default;
};

// A cooking norm of a dish size at a station.
struct ErtNorm {
    QString productVariantId;
    QString stationId;
    QString variantName;
    QString stationName;
    // Where the norm in force comes from, as it came.
    QString source;
    std::optional<QString> effectiveMinutes;
    std::optional<QString> networkMinutes;
    std::optional<QString> branchMinutes;

    RECORD_FIELDS(ErtNorm)
    bool operator==(const ErtNorm&) const = default;
};
