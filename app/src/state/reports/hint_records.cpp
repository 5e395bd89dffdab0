#include "state/reports/hint_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
std::optional<QStringList> textsOf(const QJsonValue& value) {
    return value.isArray() ? std::optional(looseTexts(value)) : std::nullopt;
}
} // namespace

Hint Hint::fromJson(const QJsonObject& json) {
    const QJsonObject link = json.value("link"_L1).toObject();
    const QJsonValue days = json.value("effectDays"_L1);
    std::optional<int> effectDays;
    if (!days.isNull() && !days.isUndefined())
        effectDays = clampedInt(jsonWhole(days, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
    return {.key = looseString(json, "key"_L1),
            .severity = looseString(json, "severity"_L1),
            .title = looseString(json, "title"_L1),
            .text = looseString(json, "text"_L1),
            .effect = looseOptText(json, u"effect"_s),
            .effectDays = effectDays,
            .restaurantId = looseString(json, "restaurantId"_L1),
            .cityId = looseString(json, "cityId"_L1),
            .link = HintLink{.report = looseString(link, "report"_L1),
                             .from = QDate::fromString(looseString(link, "from"_L1), Qt::ISODate),
                             .to = QDate::fromString(looseString(link, "to"_L1), Qt::ISODate),
                             .rows = textsOf(link.value("rows"_L1)),
                             .measures = textsOf(link.value("measures"_L1))}};
}

QList<Hint> hintsOf(const QJsonObject& answer) {
    return looseObjects(answer.value("items"_L1), Hint::fromJson);
}

QString createdTaskTitle(const QJsonObject& task) {
    return looseString(task, "title"_L1);
}
