#pragma once
// A branch's equipment as the server tells of it: its devices (GET /devices), the printers its
// print agents found nearby, the one-time codes a device or the branch computer joins with, and
// test print jobs; and the printer values sent back. Read once where the answer comes in; a
// member of another type reads as absent, codes stay as they came. The printers themselves are
// the kitchen blocks' record (state/settings/kitchen_records.h).

#include "state/common/record_info.h"
#include "state/settings/kitchen_records.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct Device {
    // A text, or a whole number's digits; "" for anything else.
    QString id;
    QString name;
    // The kind's code as it came; "" when left out.
    QString kind;
    // The station of a station screen; none when left out or empty.
    std::optional<QString> stationId;
    // Only a JSON false switches a device off.
    bool active = true;
    // Only a JSON true: it has entered its code.
    bool paired = false;
    // "LIGHT", "DARK" or another code as it came; none when left out or empty.
    std::optional<QString> screenTheme;
    std::optional<QString> packageVersion;
    // "EDGE", "CLOUD" or another code as it came; none when left out.
    std::optional<QString> route;

    RECORD_FIELDS(Device)
    bool operator==(const Device&) const = default;
};

// A printer a print agent found and that is not set up yet.
struct FoundPrinter {
    QString label;
    // "NETWORK", "USB", "FILE" or another code; none when left out.
    std::optional<QString> connection;
    std::optional<QString> address;
    // The name of the print agent's computer.
    QString agentName;
    // None when left out or empty.
    std::optional<QString> agentDeviceId;

    RECORD_FIELDS(FoundPrinter)
    bool operator==(const FoundPrinter&) const = default;
};

// A device's one-time code: the answer to creating a device or asking it a new code.
struct PairingCode {
    QString pairingCode;
    // The "name" of the answer's "device".
    QString deviceName;

    RECORD_FIELDS(PairingCode)
    bool operator==(const PairingCode&) const = default;
};

// The branch computer's one-time set-up code (POST /branch-setup-codes).
struct BranchSetupCode {
    QString code;
    // The installer's download address as it came, trimmed; none when absent or blank.
    std::optional<QString> installerUrl;
    // The installer's version as text (a number by its shortest digits); "" when absent.
    QString installerVersion;
    // The name of the computer already connected; "" for none.
    QString replacesComputer;

    RECORD_FIELDS(BranchSetupCode)
    bool operator==(const BranchSetupCode&) const = default;
};

// A print job (a test sheet).
struct PrinterJob {
    QString id;
    // "PENDING", "CLAIMED", "SUCCEEDED" or another code as it came; "" when left out.
    QString status;
    QString lastError;

    // Not yet printed nor failed.
    bool pending() const;

    RECORD_FIELDS(PrinterJob)
    bool operator==(const PrinterJob&) const = default;
};

// A printer's values as they are sent, for a new printer or a change. A member left none is not
// sent; an id given as an inner none goes as null (it clears the stored one).
struct PrinterFields {
    QString name;
    QString purpose;
    std::optional<QString> connection;
    std::optional<QString> address;
    QString printLanguage;
    std::optional<bool> receiptOnSend;
    std::optional<std::optional<QString>> agentDeviceId;
    std::optional<std::optional<QString>> stationId;
    std::optional<bool> active;

    QJsonObject toJson() const;
    bool operator==(const PrinterFields&) const = default;
};
