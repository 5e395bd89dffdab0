/*
 * Maps a write-off reason to JSON and builds the body that saves one.
 */
#include "state/stock/write_off_reason_records.h"

#include "state/common/record_fields.h"
#include <QJsonValue>

using namespace Qt::StringLiterals;

RECORD_TABLE(WriteOffReason, FIELD(id, LooseKey), FIELD(code, LooseKey), FIELD(title, LooseString),
             FIELD(name, LooseString), FIELD(nameKk, LooseOptString), FIELD(categoryId, LooseOptString),
             FIELD(categoryName, LooseOptString), FIELD(active, LooseOptTruth))

QJsonObject WriteOffReasonChange::toJson() const {
    // Trimmed before the emptiness test, so a name of spaces alone goes as null.
    const QString kk = nameKk.trimmed();
    QJsonObject body{{u"name"_s, name.trimmed()},
                     {u"nameKk"_s, kk.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(kk)},
                     {u"categoryId"_s, categoryId ? QJsonValue(*categoryId) : QJsonValue(QJsonValue::Null)}};
    // Tests presence, not value: an `active` of false is still sent.
    if (active)
        body.insert(u"active"_s, *active);
    return body;
}
