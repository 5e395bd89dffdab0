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
            .account = json.value("account"_L1).isObject()
                           ? std::optional(MoneyAccount::fromJson(json.value("account"_L1).toObject()))
                           : std::nullopt,
            .from = timeOf(json.value("from"_L1)),
            .to = timeOf(json.value("to"_L1)),
            .number = json.contains("number"_L1) ? std::optional(json.value("number"_L1)) : std::nullopt};
}

QJsonObject FinanceWindowRef::ofId(const QString& id) {
    return {{u"id"_s, id}};
}

QJsonObject FinanceWindowRef::ofIds(const QStringList& ids, const std::optional<QString>& shifts) {
    QJsonObject ref{{u"ids"_s, QJsonArray::fromStringList(ids)}};
    if (shifts)
        ref.insert(u"shifts"_s, *shifts);
    return ref;
}

QJsonObject FinanceWindowRef::ofRegister(const MoneyAccount& account, const std::optional<QDateTime>& from,
                                         const std::optional<QDateTime>& to) {
    const auto textOrNull = [](const QString& text) {
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    };
    QJsonObject ref{{u"account"_s, QJsonObject{{u"id"_s, textOrNull(account.id)},
                                               {u"name"_s, textOrNull(account.name)},
                                               {u"displayName"_s, textOrNull(account.displayName)},
                                               {u"type"_s, textOrNull(account.type)},
                                               {u"status"_s, textOrNull(account.status)}}}};
    if (from)
        ref.insert(u"from"_s, from->toString(Qt::ISODateWithMs));
    if (to)
        ref.insert(u"to"_s, to->toString(Qt::ISODateWithMs));
    return ref;
}

QJsonObject FinanceWindowRef::ofOrder(const QString& id, const std::optional<QJsonValue>& number) {
    QJsonObject ref{{u"id"_s, id}};
    if (number)
        ref.insert(u"number"_s, *number);
    return ref;
}
