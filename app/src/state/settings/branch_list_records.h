#pragma once
// The branches of the network as the settings' branches tab lists them (GET /restaurants with the
// closed ones) and the cities that name them (GET /cities). Read once; a member of another type
// reads as absent.

#include "state/common/record_info.h"
#include "state/common/city_records.h"

class BusinessController;

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct BranchListEntry {
    // Texts only; "" else.
    QString id;
    QString name;
    // Only a JSON false closes it.
    bool active = true;
    // Texts only; none else.
    std::optional<QString> cityId;
    std::optional<QString> address;
    std::optional<QString> closedAt;
    std::optional<QString> closedReason;
    std::optional<QString> timezone;

    RECORD_FIELDS(BranchListEntry)
    bool operator==(const BranchListEntry&) const = default;
};

// The answer's "items"; none when the answer holds no such list.
std::optional<QList<BranchListEntry>> branchListOf(const QJsonValue& answer);

// The tab's two reads: every branch with the closed ones (none when the answer holds no list),
// and the cities.
QCoro::Task<std::optional<QList<BranchListEntry>>> settingsBranchList(BusinessController& c);
QCoro::Task<QList<City>> settingsCities(BusinessController& c);
