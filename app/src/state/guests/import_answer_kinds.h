#pragma once
// Member kinds of the import answers that the guest import and the data import share (see
// state/common/record_fields.h).

#include "format/json_number.h"
#include "state/common/record_fields.h"

namespace import_answers {

// The row of the answer's "header" (0 when it names none); none when there is no header object.
struct HeaderRow : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& header) {
        if (!header.isObject())
            return std::nullopt;
        return jsonInteger(header.toObject().value(QLatin1StringView("row"))).value_or(0);
    }
    static QJsonValue write(const Value& row) {
        return row ? QJsonValue(QJsonObject{{QStringLiteral("row"), *row}}) : QJsonValue();
    }
};

} // namespace import_answers
