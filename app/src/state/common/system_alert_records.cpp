#include "state/common/system_alert_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

SystemAlert SystemAlert::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .severity = looseString(json, "severity"_L1),
            .message = looseString(json, "message"_L1),
            .kind = looseString(json, "kind"_L1),
            .createdAt = looseOptString(json, "createdAt"_L1)};
}
