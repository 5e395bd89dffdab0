#pragma once
// How the document card reads the values of a stock document map.

#include "state/common/money.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class DocumentScreen;

namespace docvalues {

inline bool present(const QJsonValue& value) {
    return !value.isNull() && !value.isUndefined();
}

inline std::optional<QString> decimalOf(const QJsonValue& value) {
    const QString text = jsonDecimalText(value);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace docvalues
