#pragma once
// The current branch's card: its settings, the ready-time parameters and the cooking norms,
// read and changed for the branch the central state has chosen.

#include "state/common/business_controller.h"
#include "state/settings/branch_settings_records.h"
#include "state/settings/kitchen_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>

#include <optional>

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

    // Only the given keys go, with "reason" beside them when one is given; the screen reads the
    // settings again after a save, so the answer is not kept.
    static QCoro::Task<void> saveBranchSettings(BusinessController& c, QJsonObject changes,
                                                std::optional<QString> reason);
    static QCoro::Task<void> saveErtSettings(BusinessController& c, QJsonObject changes);
    // No minutes drop the branch's own norm.
    static QCoro::Task<void> saveNorm(BusinessController& c, QString productVariantId, QString stationId,
                                      std::optional<double> minutesPerUnit);

    // The voice of the kitchen screens; a save answers the whole settings after the change.
    static QCoro::Task<KdsVoice> kdsVoice(BusinessController& c);
    static QCoro::Task<KdsVoice> saveKdsVoice(BusinessController& c, QJsonObject body);
    // The kitchen employees ("items"; an answer without them fails); a switch answers the
    // employee's record after the change.
    static QCoro::Task<QList<KitchenPhoneEmployee>> kitchenPhone(BusinessController& c);
    static QCoro::Task<KitchenPhoneEmployee> setKitchenPhone(BusinessController& c, QString userId,
                                                             bool enabled);
    // The branch's kitchen stations and its printers, read into records.
    static QCoro::Task<QList<KitchenStation>> kitchenStations(BusinessController& c);
    static QCoro::Task<QList<Printer>> printers(BusinessController& c);
    static QCoro::Task<void> setFireWithOrder(BusinessController& c, QString stationId, bool fire);
    // One kitchen station's settings in the current branch, the body sent as it is (a null kept).
    static QCoro::Task<void> setKitchenStation(BusinessController& c, QString stationId, QJsonObject body);
};
