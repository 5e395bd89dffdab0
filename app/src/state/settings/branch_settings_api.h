#pragma once
// The current branch's card: its settings, the ready-time parameters and the cooking norms,
// read and changed for the branch the central state has chosen.

#include "state/common/business_controller.h"
#include "state/settings/branch_settings_records.h"
#include "state/settings/kitchen_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

// A change of the branch's settings: only the members given are sent. A member that may be
// cleared is given as none inside (std::optional holding std::nullopt) to send null.
struct BranchSettingsChange {
    std::optional<QString> kitchenMode{};
    // Money as decimal text.
    std::optional<QString> tillVarianceThreshold{};
    std::optional<std::optional<QString>> cashLimit{};
    std::optional<qint64> cashLimitMinutes{};
    std::optional<std::optional<QString>> tillFloat{};
    std::optional<QString> dayCloseTime{};
    std::optional<std::optional<qint64>> onlineOrdersCutoffMinutes{};
    std::optional<QString> courierCashCutoffTime{};
    std::optional<qint64> redeliveryWindowMinutes{};
    std::optional<QString> kdsMarks{};
    std::optional<QString> orderReadyBy{};
    std::optional<bool> cashSlipPrint{};
    std::optional<bool> separateAssembly{};
    // Sent beside the changes when given.
    std::optional<QString> reason{};

    // The wire names of the settings given, in alphabetical order, without the reason.
    QStringList keys() const;
    QJsonObject toJson() const;
    bool operator==(const BranchSettingsChange&) const = default;
};

// A change of one kitchen station: only the members given are sent.
// One changed parameter of the kitchen's time estimate: a whole number, or a decimal one.
struct ErtValue {
    QString key;
    std::optional<qint64> whole;
    double decimal = 0;

    bool operator==(const ErtValue&) const = default;
};

struct KitchenStationEdit {
    // None inside sends null: the station follows the branch again.
    std::optional<std::optional<QString>> kdsMarks{};
    std::optional<QString> delivery{};
    std::optional<bool> fireWithOrder{};
    std::optional<QString> reason{};

    QJsonObject toJson() const;
    bool operator==(const KitchenStationEdit&) const = default;
};

class BranchSettingsApi {
public:
    static bool canManageErt(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("ert.manage"));
    }
    static bool canManageKitchenPhone(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("kitchen.phone.manage"));
    }
    // The kitchen blocks' choices: either right will do.
    static bool canManageKitchen(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("ert.manage")) ||
               c.permissions().contains(QStringLiteral("device.manage"));
    }

    // Each fails before any request when there is no current branch.
    static QCoro::Task<BranchSettings> branchSettings(BusinessController& c);
    static QCoro::Task<ErtSettings> ertSettings(BusinessController& c);
    // The answer's "items".
    static QCoro::Task<QList<ErtNorm>> ertNorms(BusinessController& c);

    // The screen reads the settings again after a save, so the answer is not kept.
    static QCoro::Task<void> saveBranchSettings(BusinessController& c, BranchSettingsChange change);
    // Only the parameters given, each as a number.
    static QCoro::Task<void> saveErtSettings(BusinessController& c, QList<ErtValue> changes);
    // No minutes drop the branch's own norm.
    static QCoro::Task<void> saveNorm(BusinessController& c, QString productVariantId, QString stationId,
                                      std::optional<double> minutesPerUnit);

    // The voice of the kitchen screens; a save answers the whole settings after the change.
    static QCoro::Task<KdsVoice> kdsVoice(BusinessController& c);
    static QCoro::Task<KdsVoice> saveKdsVoice(BusinessController& c, KdsVoiceChange change);
    // The kitchen employees ("items"; an answer without them fails); a switch answers the
    // employee's record after the change.
    static QCoro::Task<QList<KitchenPhoneEmployee>> kitchenPhone(BusinessController& c);
    static QCoro::Task<KitchenPhoneEmployee> setKitchenPhone(BusinessController& c, QString userId,
                                                             bool enabled);
    // The branch's kitchen stations and its printers, read into records.
    static QCoro::Task<QList<KitchenStation>> kitchenStations(BusinessController& c);
    static QCoro::Task<QList<Printer>> printers(BusinessController& c);
    static QCoro::Task<void> setFireWithOrder(BusinessController& c, QString stationId, bool fire);
    // One kitchen station's settings in the current branch.
    static QCoro::Task<void> setKitchenStation(BusinessController& c, QString stationId,
                                               KitchenStationEdit change);
};
