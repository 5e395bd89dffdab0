#include "state/finance/finance_window_ref.h"

#include <QJsonArray>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// A value's text form: a number as its digits, none as an empty text.
QString textOf(const QJsonValue& value) {
    return value.toVariant().toString();
}

std::optional<QDateTime> timeOf(const QJsonValue& value) {
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

FinanceWindowRef FinanceWindowRef::fromJson(const QJsonObject& json) {
    QStringList ids;
    for (const QJsonValue& each : json.value("ids"_L1).toArray())
        ids.append(textOf(each));
    return {.id = textOf(json.value("id"_L1)),
            .ids = ids,
            .shifts = textOf(json.value("shifts"_L1)),
            .account = json.value("account"_L1).toObject(),
            .from = timeOf(json.value("from"_L1)),
            .to = timeOf(json.value("to"_L1)),
            .number = json.contains("number"_L1) ? std::optional(json.value("number"_L1)) : std::nullopt};
}
