#pragma once
// The printer dialog of the equipment screen: a new printer or an edited one, and the body to
// save, built by the dialog's own rules (what an edit clears, what a new printer leaves out).

#include "state/settings/device_records.h"
#include "state/settings/kitchen_records.h"
#include "state/stock/production_station_records.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class TabroButton;
class TabroRoute;
class TabroSelect;
class TabroSwitchRow;

// What the dialog works on: the lists as they were loaded when it opened.
struct PrinterDialogInput {
    std::optional<Printer> printer{};
    QList<ProductionStation> stations{};
    // Active devices of kind "PRINT_AGENT".
    QList<Device> agents{};
    // Found printers connected by USB.
    QList<FoundPrinter> usbPrinters{};
};

// The body to send, or none when the dialog was cancelled.
QCoro::Task<std::optional<PrinterFields>> printerDialog(QWidget* context, PrinterDialogInput input);

class PrinterDialog : public TabroControl {
    Q_OBJECT
public:
    PrinterDialog(TabroRoute* route, PrinterDialogInput input);
    // The body by the save rules, from the values as they stand.
    PrinterFields body() const;
    // "Сохранить": closes with the body, or marks the empty address and stays.
    void save();

private:
    struct UsbEntry {
        QString address;
        QString label;
        std::optional<QString> agentId;
    };
    QList<UsbEntry> _usbEntries() const;
    void _usbChoice();
    void _apply();

    TabroRoute* _route;
    PrinterDialogInput _input;
    bool _editing;
    QString _purpose;
    QString _connection;
    QString _language;
    bool _receiptOnSend;
    bool _active;
    std::optional<QString> _agentId;
    std::optional<QString> _stationId;
    std::optional<QString> _savedUsbAddress;
    QString _storedConnection;
    QString _storedAddress;
    bool _hadStation;
    bool _error = false;

    QLineEdit* _name;
    TabroSelect* _purposeList;
    QWidget* _stationBox;
    TabroSelect* _stationList;
    TabroSwitchRow* _receiptSwitch;
    TabroSelect* _languageList;
    QLabel* _guestHint;
    TabroSelect* _connectionList;
    QWidget* _addressBox;
    QLabel* _addressCaption;
    QLineEdit* _address;
    QLabel* _addressHelp;
    QLabel* _addressError;
    QWidget* _usbBox;
    QLabel* _usbNone;
    TabroSelect* _usbList;
    QLabel* _usbError;
    TabroSelect* _agentList;
    QLabel* _agentHint;
    TabroSwitchRow* _activeSwitch = nullptr;
};
