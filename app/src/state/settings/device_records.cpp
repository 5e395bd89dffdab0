#include "state/settings/device_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> filledText(const QJsonObject& json, QLatin1StringView key) {
    return looseFilled(looseOptString(json, key));
}

std::optional<QString> filledKey(const QJsonObject& json, QLatin1StringView key) {
    return looseFilled(looseKey(json.value(key)));
}

QJsonValue idOrNull(const std::optional<QString>& id) {
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

} // namespace

Device Device::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .stationId = filledKey(json, "stationId"_L1),
            .active = json.value("active"_L1) != QJsonValue(false),
            .paired = looseTrue(json.value("paired"_L1)),
            .screenTheme = filledText(json, "screenTheme"_L1),
            .packageVersion = filledText(json, "packageVersion"_L1),
            .route = looseOptString(json, "route"_L1)};
}

FoundPrinter FoundPrinter::fromJson(const QJsonObject& json) {
    return {.label = looseString(json, "label"_L1),
            .connection = looseOptString(json, "connection"_L1),
            .address = looseOptString(json, "address"_L1),
            .agentName = looseString(json, "agentName"_L1),
            .agentDeviceId = filledKey(json, "agentDeviceId"_L1)};
}

PairingCode PairingCode::fromJson(const QJsonObject& json) {
    return {.pairingCode = looseString(json, "pairingCode"_L1),
            .deviceName = looseString(json.value("device"_L1).toObject(), "name"_L1)};
}

BranchSetupCode BranchSetupCode::fromJson(const QJsonObject& json) {
    const QJsonObject installer = json.value("installer"_L1).toObject();
    std::optional<QString> url = looseOptString(installer, "url"_L1);
    if (url)
        url = looseFilled(url->trimmed());
    return {.code = looseString(json, "code"_L1),
            .installerUrl = url,
            .installerVersion = looseOptText(installer.value("version"_L1)).value_or(QString()),
            .replacesComputer = looseString(json, "replacesComputer"_L1)};
}

bool PrinterJob::pending() const {
    return status == u"PENDING" || status == u"CLAIMED";
}

PrinterJob PrinterJob::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .status = looseString(json, "status"_L1),
            .lastError = looseString(json, "lastError"_L1)};
}

QJsonObject PrinterFields::toJson() const {
    QJsonObject body{{u"name"_s, name}, {u"purpose"_s, purpose}, {u"printLanguage"_s, printLanguage}};
    if (connection)
        body.insert(u"connection"_s, *connection);
    if (address)
        body.insert(u"address"_s, *address);
    if (receiptOnSend)
        body.insert(u"receiptOnSend"_s, *receiptOnSend);
    if (agentDeviceId)
        body.insert(u"agentDeviceId"_s, idOrNull(*agentDeviceId));
    if (stationId)
        body.insert(u"stationId"_s, idOrNull(*stationId));
    if (active)
        body.insert(u"active"_s, *active);
    return body;
}
