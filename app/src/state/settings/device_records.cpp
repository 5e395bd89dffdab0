/*
 * Maps equipment answers to records through member tables, and builds the JSON body for a
 * printer's values. A dotted name in a table, such as "device.name", reaches into a nested object.
 * Only PrinterFields is written by hand, because its ids need three states.
 */
#include "state/settings/device_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

// An address as it came, trimmed; none when absent or blank.
struct TrimmedAddress : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        // Trimming comes first, so a text of spaces only becomes none instead of an empty address.
        return value.isString() ? looseFilled(value.toString().trimmed()) : std::nullopt;
    }
};

// The null is explicit because QJsonObject::insert drops a key whose value is undefined.
QJsonValue idOrNull(const std::optional<QString>& id) {
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

} // namespace

RECORD_TABLE(Device, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(kind, LooseString),
             FIELD(stationId, Filled<LooseOptKey>), FIELD(active, LooseNotFalse), FIELD(paired, LooseTrue),
             FIELD(screenTheme, Filled<LooseOptString>), FIELD(packageVersion, Filled<LooseOptString>),
             FIELD(route, LooseOptString))

RECORD_TABLE(FoundPrinter, FIELD(label, LooseString), FIELD(connection, LooseOptString), FIELD(address, LooseOptString),
             FIELD(agentName, LooseString), FIELD(agentDeviceId, Filled<LooseOptKey>))

RECORD_TABLE(PairingCode, FIELD(pairingCode, LooseString), member<&R::deviceName, LooseString>("device.name"))

RECORD_TABLE(BranchSetupCode, FIELD(code, LooseString), member<&R::installerUrl, TrimmedAddress>("installer.url"),
             member<&R::installerVersion, LooseText>("installer.version"), FIELD(replacesComputer, LooseString))

bool PrinterJob::pending() const {
    // Any other code, even an unknown one or the "" of a missing status, counts as no longer
    // pending.
    return status == u"PENDING" || status == u"CLAIMED";
}

RECORD_TABLE(PrinterJob, FIELD(id, LooseKey), FIELD(status, LooseString), FIELD(lastError, LooseString))

QJsonObject PrinterFields::toJson() const {
    QJsonObject body{{u"name"_s, name}, {u"purpose"_s, purpose}, {u"printLanguage"_s, printLanguage}};
    if (connection)
        body.insert(u"connection"_s, *connection);
    if (address)
        body.insert(u"address"_s, *address);
    if (receiptOnSend)
        body.insert(u"receiptOnSend"_s, *receiptOnSend);
    // An outer none leaves the key out, an inner none sends null. Assigning std::nullopt therefore
    // leaves the stored id alone; clearing it takes an empty std::optional<QString>.
    if (agentDeviceId)
        body.insert(u"agentDeviceId"_s, idOrNull(*agentDeviceId));
    if (stationId)
        body.insert(u"stationId"_s, idOrNull(*stationId));
    if (active)
        body.insert(u"active"_s, *active);
    return body;
}
