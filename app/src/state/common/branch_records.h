#pragma once
// The typed record of a branch, with the display forms of amounts shared by every screen
// (format/display_forms.h). The reader fails the whole answer on a missing key.

#include "format/display_forms.h"
#include "state/common/model_reader.h"
#include "state/common/money.h"
#include "state/common/record_info.h"
#include "state/delivery/zone_records.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

// ---- Display texts of amounts --------------------------------------------------------------

// The forms of format/display_forms.h for an amount.
QString tenge(const Money& money);
QString tengeWhole(const Money& money);

// ---- Branch ------------------------------------------------------------------------------

struct Branch {
    QString id;
    QString name;
    std::optional<QString> cityId;
    std::optional<QString> timezone;

    bool operator==(const Branch&) const = default;
    RECORD_FIELDS(Branch)
};
