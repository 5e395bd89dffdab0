#pragma once
// An open system signal as GET /system-alerts lists it. Read once; a member of another type
// reads as none, codes stay as they came, the time stays the text the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct SystemAlert {
    // A text, or a whole number's digits; "" for anything else.
    QString id;
    // "CRITICAL" or another, as it came.
    QString severity;
    QString message;
    // "PAYMENT_DUE_SOON", "CASH_GAP" or another, as it came.
    QString kind;
    std::optional<QString> createdAt;

    bool critical() const { return severity == QLatin1String("CRITICAL"); }
    RECORD_FIELDS(SystemAlert)
    bool operator==(const SystemAlert&) const = default;
};
