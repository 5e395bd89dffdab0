#pragma once
// A cancel reason (GET /cancel-reasons) or a reason for a delivery outside the zones (GET
// /delivery-reasons, which have no write-off). Read once; a member of another type reads as
// none, and only a JSON true switches a reason on or makes it write products off.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

struct OrderReason {
    QString id;
    QString name;
    // Empty: the Russian name is printed.
    QString nameKk;
    bool active = false;
    bool writeOff = false;

    RECORD_FIELDS(OrderReason)
    bool operator==(const OrderReason&) const = default;
};
