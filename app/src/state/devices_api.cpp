// The equipment calls, each read into its records once the answer is in.
#include "state/devices_api.h"

#include "state/record_calls.h"

namespace {

// Waits for a call that answers with an object and drops that object, so the caller learns only
// that the call ended. An exception from the call passes through to whoever awaits this task. The
// call is taken by value, which keeps it in this coroutine's frame until it finishes.
QCoro::Task<void> done(QCoro::Task<QJsonObject> call) {
    co_await std::move(call);
}

} // namespace

// A plain function, not a coroutine: it hands on the task that answerRecords makes, so awaiting it
// waits for both the request and the reading of the list.
QCoro::Task<QList<Device>> DevicesApi::devices() const {
    return answerRecords<Device>(_c.devices());
}

QCoro::Task<QList<Printer>> DevicesApi::printers() const {
    return answerRecords<Printer>(_c.printers());
}

QCoro::Task<QList<FoundPrinter>> DevicesApi::foundPrinters() const {
    return answerRecords<FoundPrinter>(_c.foundPrinters());
}

// The fields become JSON before the call is made, because the parameter ends with this function
// and not with the task it returns.
QCoro::Task<void> DevicesApi::createPrinter(PrinterFields fields) const {
    return _c.createPrinter(fields.toJson());
}

QCoro::Task<void> DevicesApi::updatePrinter(QString printerId, qint64 version, PrinterFields fields) const {
    return _c.updatePrinter(std::move(printerId), version, fields.toJson());
}

QCoro::Task<PairingCode> DevicesApi::createDevice(QString kind, QString name,
                                                  std::optional<QString> stationId,
                                                  std::optional<QString> screenTheme) const {
    return answerRecord<PairingCode>(
        _c.createDevice(std::move(kind), std::move(name), std::move(stationId), std::move(screenTheme)));
}

QCoro::Task<PairingCode> DevicesApi::newPairingCode(QString deviceId) const {
    return answerRecord<PairingCode>(_c.newPairingCode(std::move(deviceId)));
}

// The call's answer is an object and this method promises none, so done() stands between the two
// task types.
QCoro::Task<void> DevicesApi::deactivateDevice(QString deviceId, QString reason) const {
    return done(_c.deactivateDevice(std::move(deviceId), std::move(reason)));
}

QCoro::Task<void> DevicesApi::setScreenTheme(QString deviceId, QString theme) const {
    return done(_c.setScreenTheme(std::move(deviceId), std::move(theme)));
}

QCoro::Task<BranchSetupCode> DevicesApi::branchSetupCode() const {
    return answerRecord<BranchSetupCode>(_c.branchSetupCode());
}

QCoro::Task<PrinterJob> DevicesApi::testPrint(QString printerId) const {
    return answerRecord<PrinterJob>(_c.testPrint(std::move(printerId)));
}

QCoro::Task<PrinterJob> DevicesApi::printJob(QString jobId) const {
    return answerRecord<PrinterJob>(_c.printJob(std::move(jobId)));
}

QCoro::Task<QList<ProductionStation>> DevicesApi::stations() const {
    return answerRecords<ProductionStation>(_c.stations());
}
