// The equipment calls, each a coroutine of its own over the controller, read into its records
// once the answer is in.
#include "state/settings/devices_api.h"

#include "api/api_paths.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"
#include "state/common/record_answers.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The lists pass the branch as a query, while the calls that create something put it in the body.
// It is evaluated before the request is made, so a missing branch stops the call there.
ApiQuery ofBranch(const BusinessController& c) {
    return {{u"restaurantId"_s, chosenBranchId(c)}};
}

// A list of the current branch's: the answer's "items".
template <typename Record> QCoro::Task<QList<Record>> branchList(BusinessController& c, QString path) {
    // The path is taken by value and lives in the coroutine's frame, so the caller's text may go
    // away while the call runs. The controller is only referenced and has to outlive the task.
    auto listCall = c.api().get(path, ofBranch(c));
    const QJsonValue answer = co_await std::move(listCall);
    co_return recordsOf<Record>(answerItems(answer));
}

// An answer that must be an object, read into its record.
template <typename Record> QCoro::Task<Record> objectAnswer(QCoro::Task<QJsonValue> call) {
    // Takes over a call that was already started; holding the task by value keeps it alive until
    // its answer is in. An answer that is no object is refused by answerObject before the record
    // is read.
    const QJsonValue answer = co_await std::move(call);
    co_return Record::fromJson(answerObject(answer));
}

QCoro::Task<void> createPrinterTask(BusinessController& c, PrinterFields fields) {
    QJsonObject body{{u"restaurantId"_s, chosenBranchId(c)}};
    const QJsonObject given = fields.toJson();
    // Copies the printer's values in beside the branch. insert() replaces an existing key, but
    // toJson() writes no "restaurantId", so the branch set above stays.
    for (auto it = given.constBegin(); it != given.constEnd(); ++it)
        body.insert(it.key(), it.value());
    auto createCall = c.api().post(u"/printers"_s, body);
    co_await std::move(createCall);
}

QCoro::Task<void> updatePrinterTask(BusinessController& c, QString printerId, qint64 version,
                                    PrinterFields fields) {
    // The version goes beside the body, not in it. toJson() writes name, purpose and printLanguage
    // unconditionally, so a caller that only wants to change "active" still has to fill those
    // three, or they go out as empty texts.
    auto updateCall =
        c.api().patch(apiPath({u"printers"_s, printerId}), fields.toJson(), ApiVersion(version));
    co_await std::move(updateCall);
}

QCoro::Task<PairingCode> createDeviceTask(BusinessController& c, QString kind, QString name,
                                          std::optional<QString> stationId,
                                          std::optional<QString> screenTheme) {
    QJsonObject body{{u"restaurantId"_s, chosenBranchId(c)}, {u"kind"_s, kind}, {u"name"_s, name}};
    // These optionals have one level only: none leaves the key out, and there is no way to send
    // null as PrinterFields can. The test is for presence, so a given but empty text would still
    // be sent.
    if (stationId)
        body.insert(u"stationId"_s, *stationId);
    if (screenTheme)
        body.insert(u"screenTheme"_s, *screenTheme);
    auto createCall = c.api().post(u"/devices"_s, body);
    const QJsonValue answer = co_await std::move(createCall);
    co_return PairingCode::fromJson(answerObject(answer));
}

// Of the tasks here that return nothing, this is the one that checks its answer: it completes
// normally only after an object came back.
QCoro::Task<void> deactivateDeviceTask(BusinessController& c, QString deviceId, QString reason) {
    auto offCall =
        c.api().post(apiPath({u"devices"_s, deviceId, u"deactivate"_s}), QJsonObject{{u"reason"_s, reason}});
    const QJsonValue answer = co_await std::move(offCall);
    // The answer is no more than a yes, but one that is no object is no yes either.
    (void)answerObject(answer);
}

QCoro::Task<void> setScreenThemeTask(BusinessController& c, QString deviceId, QString theme) {
    // Sends this single key and no version, unlike a printer's change.
    auto themeCall = c.api().patch(apiPath({u"devices"_s, deviceId}), QJsonObject{{u"screenTheme"_s, theme}});
    co_await std::move(themeCall);
}

QCoro::Task<BranchSetupCode> branchSetupCodeTask(BusinessController& c) {
    auto codeCall = c.api().post(u"/branch-setup-codes"_s, QJsonObject{{u"restaurantId"_s, chosenBranchId(c)}});
    const QJsonValue answer = co_await std::move(codeCall);
    co_return BranchSetupCode::fromJson(answerObject(answer));
}

QCoro::Task<QList<ProductionStation>> stationsTask(BusinessController& c) {
    // No branch goes along, because these stations belong to the whole network; the list can be
    // read without a chosen branch. The kitchen stations, in contrast, come through branchList.
    auto stationsCall = c.api().get(u"/production-stations"_s);
    const QJsonValue answer = co_await std::move(stationsCall);
    co_return recordsOf<ProductionStation>(answerItems(answer));
}

QCoro::Task<ProductionStation> createStationTask(BusinessController& c, QString code, StationFields fields) {
    auto createCall = c.api().post(u"/production-stations"_s, fields.createBody(code));
    const QJsonValue answer = co_await std::move(createCall);
    // toObject() turns an answer that is no object into an empty one, so the record is then read
    // from {} and its members count as absent.
    co_return ProductionStation::fromJson(answer.toObject());
}

QCoro::Task<void> updateStationTask(BusinessController& c, QString id, StationFields fields) {
    // changeBody() takes no code, as createBody() does: a station's code is settled at creation
    // and is not an argument of a change.
    auto updateCall = c.api().patch(apiPath({u"production-stations"_s, id}), fields.changeBody());
    co_await std::move(updateCall);
}

QCoro::Task<StationSwitch> setStationActiveTask(BusinessController& c, QString id, bool active) {
    // Only the switch is sent, so the station's other values need not be known here. The answer is
    // read, unlike that of updateStationTask, since it can report orders still in work.
    auto switchCall =
        c.api().patch(apiPath({u"production-stations"_s, id}), QJsonObject{{u"active"_s, active}});
    const QJsonValue answer = co_await std::move(switchCall);
    co_return StationSwitch::fromJson(answer.toObject());
}

} // namespace

QCoro::Task<QList<Device>> DevicesApi::devices() const {
    // The record type has to be named: it appears only in the return type, so it cannot be deduced
    // from the arguments, and it decides which table reads the "items".
    return branchList<Device>(_c, u"/devices"_s);
}

QCoro::Task<QList<Printer>> DevicesApi::printers() const {
    return branchList<Printer>(_c, u"/printers"_s);
}

QCoro::Task<QList<FoundPrinter>> DevicesApi::foundPrinters() const {
    return branchList<FoundPrinter>(_c, u"/print-agents/found-printers"_s);
}

QCoro::Task<void> DevicesApi::createPrinter(PrinterFields fields) const {
    // A plain function that hands back the task. Were it a coroutine itself, its frame would hold
    // `this`, and a temporary DevicesApi could end before the call does.
    return createPrinterTask(_c, std::move(fields));
}

QCoro::Task<void> DevicesApi::updatePrinter(QString printerId, qint64 version, PrinterFields fields) const {
    return updatePrinterTask(_c, std::move(printerId), version, std::move(fields));
}

QCoro::Task<PairingCode> DevicesApi::createDevice(QString kind, QString name,
                                                  std::optional<QString> stationId,
                                                  std::optional<QString> screenTheme) const {
    return createDeviceTask(_c, std::move(kind), std::move(name), std::move(stationId),
                            std::move(screenTheme));
}

QCoro::Task<PairingCode> DevicesApi::newPairingCode(QString deviceId) const {
    // The path is built and the call started here, before objectAnswer takes over, so an id that
    // apiPath refuses throws at this call and not when the task is awaited.
    return objectAnswer<PairingCode>(
        _c.api().post(apiPath({u"devices"_s, deviceId, u"pairing-code"_s}), QJsonObject()));
}

QCoro::Task<void> DevicesApi::deactivateDevice(QString deviceId, QString reason) const {
    return deactivateDeviceTask(_c, std::move(deviceId), std::move(reason));
}

QCoro::Task<void> DevicesApi::setScreenTheme(QString deviceId, QString theme) const {
    return setScreenThemeTask(_c, std::move(deviceId), std::move(theme));
}

QCoro::Task<BranchSetupCode> DevicesApi::branchSetupCode() const {
    return branchSetupCodeTask(_c);
}

QCoro::Task<PrinterJob> DevicesApi::testPrint(QString printerId) const {
    // The returned job carries the id to pass to printJob(). A caller can read the job again for
    // as long as pending() holds, for example from "PENDING" through "CLAIMED" to "SUCCEEDED".
    return objectAnswer<PrinterJob>(
        _c.api().post(apiPath({u"printers"_s, printerId, u"test"_s}), QJsonObject()));
}

QCoro::Task<PrinterJob> DevicesApi::printJob(QString jobId) const {
    return objectAnswer<PrinterJob>(_c.api().get(apiPath({u"print-jobs"_s, jobId})));
}

QCoro::Task<QList<KitchenStation>> DevicesApi::kitchenStations() const {
    return branchList<KitchenStation>(_c, u"/kds/stations"_s);
}

QCoro::Task<QList<ProductionStation>> DevicesApi::stations() const {
    return stationsTask(_c);
}

QCoro::Task<ProductionStation> DevicesApi::createStation(QString code, StationFields fields) const {
    return createStationTask(_c, std::move(code), std::move(fields));
}

QCoro::Task<void> DevicesApi::updateStation(QString id, StationFields fields) const {
    return updateStationTask(_c, std::move(id), std::move(fields));
}

QCoro::Task<StationSwitch> DevicesApi::setStationActive(QString id, bool active) const {
    return setStationActiveTask(_c, std::move(id), active);
}
