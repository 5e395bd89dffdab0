/*
 * Fetches the network's branches, closed ones included, and the cities, and turns the answers into
 * records. settingsBranchList awaits its GET and hands the raw answer to branchListOf, which keeps
 * "no list in the answer" apart from "an empty list".
 */
#include "state/settings/branch_list_records.h"

#include "api/core_api.h"
#include "state/common/business_controller.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RECORD_TABLE(BranchListEntry, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(active, LooseNotFalse),
             FIELD(cityId, LooseOptString), FIELD(address, LooseOptString), FIELD(closedAt, LooseOptString),
             FIELD(closedReason, LooseOptString), FIELD(timezone, LooseOptString))

std::optional<QList<BranchListEntry>> branchListOf(const QJsonValue& answer) {
    const QJsonValue items = answer.toObject().value("items"_L1);
    // {"items": []} passes and gives an empty list. {} gives none, and so does an answer that is
    // no object, because toObject() then yields an empty object without "items".
    if (!items.isArray())
        return std::nullopt;
    return looseList(answer.toObject(), "items"_L1, BranchListEntry::fromJson);
}

QCoro::Task<std::optional<QList<BranchListEntry>>> settingsBranchList(BusinessController& c) {
    auto branchesCall = c.api().get(u"/restaurants"_s, ApiQuery{{u"includeClosed"_s, u"true"_s}});
    const QJsonValue answer = co_await std::move(branchesCall);
    co_return branchListOf(answer);
}

QCoro::Task<QList<City>> settingsCities(BusinessController& c) {
    auto citiesCall = c.api().get(u"/cities"_s);
    const QJsonValue answer = co_await std::move(citiesCall);
    co_return citiesOf(answer);
}
