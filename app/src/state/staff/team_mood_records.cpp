#include "state/staff/team_mood_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
bool isTrue(const QJsonObject& o, QLatin1StringView key) {
    return o.value(key) == QJsonValue(true);
}

qint64 count(const QJsonValue& v) {
    return looseWhole(v).value_or(0);
}
} // namespace

TeamMoodSettings TeamMoodSettings::fromJson(const QJsonObject& o) {
    return {.canManage = isTrue(o, "canManage"_L1),
            .enabled = isTrue(o, "enabled"_L1),
            .showNames = isTrue(o, "showNames"_L1)};
}

MoodFigures MoodFigures::fromJson(const QJsonObject& o) {
    return {.average = looseOptText(o.value("average"_L1)),
            .answers = count(o.value("answers"_L1)),
            .hardPct = looseOptText(o.value("hardPct"_L1))};
}

MoodPoint MoodPoint::fromJson(const QJsonObject& o) {
    const QJsonValue period = o.value("period"_L1);
    return {.period = period.isString() ? std::optional(period.toString()) : std::nullopt,
            .figures = MoodFigures::fromJson(o)};
}

TeamMood TeamMood::fromJson(const QJsonObject& o) {
    TeamMood mood;
    mood.by = o.value("by"_L1).toString();
    mood.total = MoodFigures::fromJson(o.value("total"_L1).toObject());
    mood.previous = MoodFigures::fromJson(o.value("previous"_L1).toObject());
    mood.series = looseList(o, "series"_L1, MoodPoint::fromJson);
    mood.restaurants = looseList(o, "restaurants"_L1, [](const QJsonObject& r) {
        return MoodBranch{.restaurantId = looseOptText(r.value("restaurantId"_L1)),
                          .name = r.value("name"_L1).toString(),
                          .figures = MoodFigures::fromJson(r),
                          .series = looseList(r, "series"_L1, MoodPoint::fromJson)};
    });
    mood.positions = looseList(o, "positions"_L1, [](const QJsonObject& p) {
        return MoodPosition{.positionId = looseOptText(p.value("positionId"_L1)),
                            .name = p.value("name"_L1).toString(),
                            .figures = MoodFigures::fromJson(p)};
    });
    mood.showNames = isTrue(o, "showNames"_L1);
    mood.comments = looseList(o, "comments"_L1, [](const QJsonObject& c) {
        const QJsonValue day = c.value("businessDate"_L1);
        return MoodComment{.id = looseOptText(c.value("id"_L1)),
                           .score = count(c.value("score"_L1)),
                           .businessDate = day.isString() ? std::optional(day.toString()) : std::nullopt,
                           .restaurantName = c.value("restaurantName"_L1).toString(),
                           .positionName = c.value("positionName"_L1).toString(),
                           .employeeName = c.value("employeeName"_L1).toString(),
                           .comment = c.value("comment"_L1).toString()};
    });
    return mood;
}
