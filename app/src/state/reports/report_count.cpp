#include "state/reports/report_count.h"

#include "state/common/loose_fields.h"

std::optional<qint64> reportCount(const QJsonValue& value) {
    if (value.isString()) {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional(n) : std::nullopt;
    }
    return looseWhole(value);
}
