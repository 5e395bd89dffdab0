/*
 * Turns the settings object into one permission flag and a hash of goal texts, which goal() then
 * looks up by key.
 */
#include "state/reports/analytics_settings_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

std::optional<QString> AnalyticsSettings::goal(const QString& key) const {
    const auto found = goals.constFind(key);
    if (found == goals.cend())
        return std::nullopt;
    return *found;
}

AnalyticsSettings AnalyticsSettings::fromJson(const QJsonObject& json) {
    AnalyticsSettings settings{.canManage = looseTrue(json.value("canManage"_L1))};
    for (auto member = json.begin(); member != json.end(); ++member) {
        // Permission and goals share one object, so without this skip a canManage sent as a text
        // would become a goal.
        if (member.key() == "canManage"_L1)
            continue;
        if (const std::optional<QString> value = looseOptText(member.value()))
            settings.goals.insert(member.key(), *value);
    }
    return settings;
}
