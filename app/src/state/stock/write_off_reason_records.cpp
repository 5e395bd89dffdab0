#include "state/stock/write_off_reason_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

WriteOffReason WriteOffReason::fromJson(const QJsonObject& json) {
    const QJsonValue active = json.value("active"_L1);
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .code = looseKey(json.value("code"_L1)).value_or(QString()),
            .title = looseString(json, "title"_L1),
            .name = looseString(json, "name"_L1),
            .nameKk = looseOptString(json, "nameKk"_L1),
            .categoryId = looseOptString(json, "categoryId"_L1),
            .categoryName = looseOptString(json, "categoryName"_L1),
            .active = active.isBool() ? std::optional(active.toBool()) : std::nullopt};
}

QJsonObject WriteOffReasonChange::toJson() const {
    const QString kk = nameKk.trimmed();
    QJsonObject body{{u"name"_s, name.trimmed()},
                     {u"nameKk"_s, kk.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(kk)},
                     {u"categoryId"_s, categoryId ? QJsonValue(*categoryId) : QJsonValue(QJsonValue::Null)}};
    if (active)
        body.insert(u"active"_s, *active);
    return body;
}
