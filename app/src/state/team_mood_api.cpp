/*
 * Reads and saves the team mood settings and reads the results for a span of days, passing each
 * server answer through answerObject.
 */
#include "state/team_mood_api.h"

#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/answers.h"

using namespace Qt::StringLiterals;

namespace {

// Takes the running call by value, so it lives in this coroutine's frame and nothing here needs
// the TeamMoodApi that started it.
QCoro::Task<QJsonObject> objectOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}

} // namespace

QCoro::Task<QJsonObject> TeamMoodApi::teamMoodSettings() const {
    return objectOf(_c.api().get(u"/team-mood/settings"_s));
}

QCoro::Task<QJsonObject> TeamMoodApi::teamMood(QDate from, QDate to, QString by) const {
    return objectOf(_c.api().get(
        u"/team-mood"_s, ApiQuery{{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}, {u"by"_s, by}}));
}

QCoro::Task<QJsonObject> TeamMoodApi::saveTeamMoodSettings(QJsonObject changes) const {
    return objectOf(_c.api().put(u"/team-mood/settings"_s, changes));
}
