/*
 * Fetches the team mood settings and results and saves the settings, through the controller's API
 * client. The three methods differ only in verb, path and query or body: each passes its pending
 * answer to one shared coroutine, which waits for it and builds the record.
 */
#include "state/staff/team_mood_api.h"

#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/record_edits.h"

using namespace Qt::StringLiterals;

namespace {

// The task is taken by value so that the coroutine's frame owns it while suspended; the callers
// have already returned by then.
template <typename Record> QCoro::Task<Record> recordOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return Record::fromJson(answerObject(answer));
}

} // namespace

QCoro::Task<TeamMoodSettings> TeamMoodApi::teamMoodSettings() const {
    return recordOf<TeamMoodSettings>(_c.api().get(u"/team-mood/settings"_s));
}

QCoro::Task<TeamMood> TeamMoodApi::teamMood(QDate from, QDate to, QString by) const {
    return recordOf<TeamMood>(
        _c.api().get(u"/team-mood"_s, ApiQuery{{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}, {u"by"_s, by}}));
}

QCoro::Task<TeamMoodSettings> TeamMoodApi::saveTeamMoodSettings(const TeamMoodSettings& given,
                                                                const TeamMoodSettings& edited) const {
    return recordOf<TeamMoodSettings>(
        _c.api().put(u"/team-mood/settings"_s, changedBody(given, edited)));
}
