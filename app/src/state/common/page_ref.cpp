#include "state/common/page_ref.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

PageRef PageRef::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .title = looseString(json, "title"_L1),
            .userId = looseKey(json.value("userId"_L1)).value_or(QString()),
            .itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .versionId = looseOptString(json, "versionId"_L1)};
}

QJsonObject PageRef::toJson() const {
    QJsonObject json;
    const auto put = [&json](QLatin1StringView key, const QString& text) {
        if (!text.isEmpty())
            json.insert(key, text);
    };
    put("id"_L1, id);
    put("name"_L1, name);
    put("title"_L1, title);
    put("userId"_L1, userId);
    put("itemId"_L1, itemId);
    if (versionId)
        json.insert("versionId"_L1, *versionId);
    return json;
}
