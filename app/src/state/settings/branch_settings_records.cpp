#include "state/settings/branch_settings_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

using namespace Qt::StringLiterals;

BranchSettings BranchSettings::fromJson(const QJsonObject& json) {
    const QJsonValue separate = json.value("separateAssembly"_L1);
    const QJsonValue minutes = json.value("cashLimitMinutes"_L1);
    return {.kitchenMode = looseString(json, "kitchenMode"_L1),
            .kdsMarks = looseOptString(json, "kdsMarks"_L1),
            .orderReadyBy = looseOptString(json, "orderReadyBy"_L1),
            .separateAssembly = !separate.isBool() || separate.toBool(),
            .cashSlipPrint = looseTrue(json.value("cashSlipPrint"_L1)),
            .tillVarianceThreshold = looseOptText(json, u"tillVarianceThreshold"_s),
            .cashLimit = looseOptText(json, u"cashLimit"_s),
            .cashLimitMinutes = minutes.isDouble() ? std::optional(jsonDecimalText(minutes)) : std::nullopt,
            .tillFloat = looseOptText(json, u"tillFloat"_s),
            .dayCloseTime = looseString(json, "dayCloseTime"_L1),
            .onlineOrdersCutoffMinutes = looseOptText(json, u"onlineOrdersCutoffMinutes"_s),
            .courierCashCutoffTime = looseString(json, "courierCashCutoffTime"_L1),
            .redeliveryWindowMinutes = looseOptText(json, u"redeliveryWindowMinutes"_s)};
}

ErtSettings ErtSettings::fromJson(const QJsonObject& json) {
    return {.packingBufferMinutes = looseOptText(json, u"packingBufferMinutes"_s),
            .pickupBufferMinutes = looseOptText(json, u"pickupBufferMinutes"_s),
            .deliveryMinutes = looseOptText(json, u"deliveryMinutes"_s),
            .safetyBufferMinutes = looseOptText(json, u"safetyBufferMinutes"_s),
            .problemDelayMinutes = looseOptText(json, u"problemDelayMinutes"_s),
            .lateToleranceMinutes = looseOptText(json, u"lateToleranceMinutes"_s)};
}

std::optional<QString> ErtSettings::byKey(const QString& key) const {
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
    return std::nullopt;
}

ErtNorm ErtNorm::fromJson(const QJsonObject& json) {
    return {.productVariantId = looseKey(json.value("productVariantId"_L1)).value_or(QString()),
            .stationId = looseKey(json.value("stationId"_L1)).value_or(QString()),
            .variantName = looseString(json, "variantName"_L1),
            .stationName = looseString(json, "stationName"_L1),
            .source = looseString(json, "source"_L1),
            .effectiveMinutes = looseOptText(json, u"effectiveMinutes"_s),
            .networkMinutes = looseOptText(json, u"networkMinutes"_s),
            .branchMinutes = looseOptText(json, u"branchMinutes"_s)};
}
