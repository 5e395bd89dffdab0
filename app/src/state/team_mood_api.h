#pragma once
// The team mood survey: its two settings and the results the server computes for a period of
// the whole network (no branch is named).

#include "state/business_controller.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QString>

class TeamMoodApi {
public:
    explicit TeamMoodApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<QJsonObject> teamMoodSettings() const;
    // from and to as days, by "day" or "week".
    QCoro::Task<QJsonObject> teamMood(QDate from, QDate to, QString by) const;
    // Only the changed key goes: {"enabled": …} or {"showNames": …}; answers the settings after it.
    QCoro::Task<QJsonObject> saveTeamMoodSettings(QJsonObject changes) const;

private:
    BusinessController& _c;
};
