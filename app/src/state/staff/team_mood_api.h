#pragma once
// The team mood survey: its two settings and the results the server computes for a period of
// the whole network (no branch is named).

#include "state/common/business_controller.h"
#include "state/staff/team_mood_records.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QString>

class TeamMoodApi {
public:
    explicit TeamMoodApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<TeamMoodSettings> teamMoodSettings() const;
    // from and to as days, by "day" or "week".
    QCoro::Task<TeamMood> teamMood(QDate from, QDate to, QString by) const;
    // Only the changed key goes: {"enabled": …} or {"showNames": …}; answers the settings after it.
    QCoro::Task<TeamMoodSettings> saveTeamMoodSettings(const TeamMoodSettings& given,
                                                       const TeamMoodSettings& edited) const;

private:
    BusinessController& _c;
};
