#include "state/guests/duplicates_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
std::optional<QString> optionalText(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QStringList textsOf(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& entry : value.toArray())
        if (entry.isString())
            texts << entry.toString();
    return texts;
}
} // namespace

DuplicateCustomer DuplicateCustomer::fromJson(const QJsonObject& object) {
    return DuplicateCustomer{.id = object.value(u"id"_s).toString(),
                             .name = optionalText(object, u"name"_s),
                             .phone = object.value(u"phone"_s).toString(),
                             .ordersCount = jsonInteger(object.value(u"ordersCount"_s)).value_or(0),
                             .lastOrderAt = optionalText(object, u"lastOrderAt"_s),
                             .addresses = textsOf(object.value(u"addresses"_s))};
}

DuplicatePair DuplicatePair::fromJson(const QJsonObject& object) {
    return DuplicatePair{.id = object.value(u"id"_s).toString(),
                         .reasons = textsOf(object.value(u"reasons"_s)),
                         .a = DuplicateCustomer::fromJson(object.value(u"a"_s).toObject()),
                         .b = DuplicateCustomer::fromJson(object.value(u"b"_s).toObject())};
}

QCoro::Task<QList<DuplicatePair>> DuplicatesApi::_list(BusinessController& c) {
    auto pairsCall = c.api().get(u"/crm/duplicates"_s);
    const QJsonValue answer = co_await std::move(pairsCall);
    QList<DuplicatePair> pairs;
    for (const QJsonObject& item : answerItems(answer))
        pairs.append(DuplicatePair::fromJson(item));
    co_return pairs;
}

QCoro::Task<qint64> DuplicatesApi::_scan(BusinessController& c) {
    auto scanCall = c.api().post(u"/crm/duplicates/scan"_s, QJsonObject());
    const QJsonValue answer = co_await std::move(scanCall);
    co_return jsonInteger(answerObject(answer).value(u"found"_s)).value_or(0);
}

QCoro::Task<void> DuplicatesApi::_dismiss(BusinessController& c, QString candidateId, QString reason) {
    auto dismissCall = c.api().post(apiPath({u"crm"_s, u"duplicates"_s, candidateId, u"dismiss"_s}),
                                    QJsonObject{{u"reason"_s, reason}});
    co_await std::move(dismissCall);
}

QCoro::Task<void> DuplicatesApi::_merge(BusinessController& c, QString keptId, QString mergedId, QString reason,
                                        QString candidateId) {
    const QJsonObject body{{u"mergedCustomerId"_s, mergedId}, {u"reason"_s, reason}, {u"candidateId"_s, candidateId}};
    auto mergeCall = c.api().post(apiPath({u"crm"_s, u"customers"_s, keptId, u"merge"_s}), body);
    co_await std::move(mergeCall);
}
