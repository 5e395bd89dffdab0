#pragma once
// The network's company settings (GET /company-settings and the answer of a change), as far as
// the receipt and messenger settings read them. Read once; a member of another type reads as absent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// A change of the company settings: only the members given are sent.
struct CompanySettingsChange {
    std::optional<QString> networkNameKk;
    std::optional<QString> discountOverPromotion;
    std::optional<bool> shiftCloseCheck;
    std::optional<QStringList> guestCodeChannels;

    RECORD_FIELDS(CompanySettingsChange)
    bool operator==(const CompanySettingsChange&) const = default;
};

struct CompanySettings {
    QString networkName;
    // Empty: the Russian name is printed.
    QString networkNameKk;
    // "ALLOW", "CONFIRM", "DENY" or as it came; none when absent.
    std::optional<QString> discountOverPromotion;
    // Only a JSON true switches it on.
    bool shiftCloseCheck = false;
    // The channels guest codes go out by, in the server's order; an entry that is no text keeps
    // its place as "null".
    QStringList guestCodeChannels;

    RECORD_FIELDS(CompanySettings)
    // The changes a save sends: only the members given.
    static QJsonObject changes(const std::optional<QString>& networkNameKk,
                               const std::optional<QString>& discountOverPromotion = std::nullopt,
                               std::optional<bool> shiftCloseCheck = std::nullopt,
                               const std::optional<QStringList>& guestCodeChannels = std::nullopt);
    bool operator==(const CompanySettings&) const = default;
};
