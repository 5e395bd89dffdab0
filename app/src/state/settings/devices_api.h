#pragma once
// The current branch's equipment: its devices and their codes, its printers and test prints, the
// printers its print agents found, and the network's production stations. Calls are thin: each
// hands the controller to a coroutine of its own, so a temporary group may end while its call
// runs. A call that needs a branch fails before any request without one.

#include "state/common/business_controller.h"
#include "state/settings/device_records.h"
#include "state/settings/kitchen_records.h"
#include "state/stock/production_station_records.h"

#include <QList>
#include <QString>

#include <optional>

#include <QCoro/QCoroTask>

class DevicesApi {
public:
    explicit DevicesApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<QList<Device>> devices() const;
    QCoro::Task<QList<Printer>> printers() const;
    // The answer's "items"; a found printer is not set up yet.
    QCoro::Task<QList<FoundPrinter>> foundPrinters() const;
    // The answers to these are not read.
    QCoro::Task<void> createPrinter(PrinterFields fields) const;
    QCoro::Task<void> updatePrinter(QString printerId, qint64 version, PrinterFields fields) const;
    // "stationId" and "screenTheme" go only when given; the answer holds the pairing code.
    QCoro::Task<PairingCode> createDevice(QString kind, QString name, std::optional<QString> stationId,
                                          std::optional<QString> screenTheme) const;
    QCoro::Task<PairingCode> newPairingCode(QString deviceId) const;
    QCoro::Task<void> deactivateDevice(QString deviceId, QString reason) const;
    QCoro::Task<void> setScreenTheme(QString deviceId, QString theme) const;
    QCoro::Task<BranchSetupCode> branchSetupCode() const;
    // A test sheet queued as a print job, and that job read again.
    QCoro::Task<PrinterJob> testPrint(QString printerId) const;
    QCoro::Task<PrinterJob> printJob(QString jobId) const;

    // The current branch's kitchen stations.
    QCoro::Task<QList<KitchenStation>> kitchenStations() const;
    // The network's production stations; a code is given once, at creation.
    QCoro::Task<QList<ProductionStation>> stations() const;
    QCoro::Task<ProductionStation> createStation(QString code, StationFields fields) const;
    QCoro::Task<void> updateStation(QString id, StationFields fields) const;
    // The answer may tell of orders still in work on the station.
    QCoro::Task<StationSwitch> setStationActive(QString id, bool active) const;

private:
    BusinessController& _c;
};
