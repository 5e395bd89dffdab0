/*
 * Runs the calls for likely duplicate guests: the list of candidate pairs, a new scan, and the
 * dismissal or merge of a pair. Each coroutine makes one request and waits for it; the list and
 * the scan then read a result from the answer. Ids and reasons come by value and live in the
 * coroutine's frame until the call ends, while the controller is a reference and has to outlive
 * it.
 */
#include "state/guests/duplicates_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(DuplicateCustomer, FIELD(id, LooseString), FIELD(name, LooseOptString),
             FIELD(phone, LooseString), FIELD(ordersCount, LooseCount), FIELD(lastOrderAt, LooseOptString),
             FIELD(addresses, LooseTexts))

RECORD_TABLE(DuplicatePair, FIELD(id, LooseString), FIELD(reasons, LooseTexts),
             FIELD(a, LooseNested<DuplicateCustomer>), FIELD(b, LooseNested<DuplicateCustomer>))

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
    // {"found": 3} gives 3; a "found" that jsonInteger can't read counts as 0 new candidates.
    co_return jsonInteger(answerObject(answer).value(u"found"_s)).value_or(0);
}

QCoro::Task<void> DuplicatesApi::_dismiss(BusinessController& c, QString candidateId, QString reason) {
    auto dismissCall = c.api().post(apiPath({u"crm"_s, u"duplicates"_s, candidateId, u"dismiss"_s}),
                                    QJsonObject{{u"reason"_s, reason}});
    co_await std::move(dismissCall);
}

QCoro::Task<void> DuplicatesApi::_merge(BusinessController& c, QString keptId, QString mergedId,
                                        QString reason, QString candidateId) {
    // The path names the kept guest and the body the merged one, so swapping the two ids would
    // merge in the wrong direction.
    const QJsonObject body{
        {u"mergedCustomerId"_s, mergedId}, {u"reason"_s, reason}, {u"candidateId"_s, candidateId}};
    auto mergeCall = c.api().post(apiPath({u"crm"_s, u"customers"_s, keptId, u"merge"_s}), body);
    co_await std::move(mergeCall);
}
