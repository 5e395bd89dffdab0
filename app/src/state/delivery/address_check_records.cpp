#include "state/delivery/address_check_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

AddressCheckIssue AddressCheckIssue::fromJson(const QJsonObject& json) {
    const QJsonObject point = json.value("point"_L1).toObject();
    return {.kind = looseText(json, u"kind"_s),
            .address = looseText(json, u"address"_s),
            .query = looseText(json, u"query"_s),
            .distanceM = looseText(json, u"distanceM"_s),
            .fix = looseText(json, u"fix"_s),
            .osmUrl = looseText(json, u"osmUrl"_s),
            .lat = looseText(point, u"lat"_s),
            .lng = looseText(point, u"lng"_s),
            .found = looseText(json, u"found"_s)};
}

AddressCheck AddressCheck::fromJson(const QJsonObject& json) {
    AddressCheck out{.previous = looseList(json, "previous"_L1,
                                           [](const QJsonObject& earlier) {
                                               return AddressCheckEarlier{
                                                   .build = looseText(earlier, u"build"_s),
                                                   .percent = looseText(earlier, u"percent"_s)};
                                           }),
                     .total = jsonInteger(json.value("total"_L1)).value_or(0),
                     .issues = looseList(json, "issues"_L1, AddressCheckIssue::fromJson)};
    if (const QJsonValue given = json.value("run"_L1); given.isObject()) {
        const QJsonObject run = given.toObject();
        AddressCheckRun read{.found = looseText(run, u"found"_s),
                             .houses = looseText(run, u"houses"_s),
                             .percent = looseText(run, u"percent"_s),
                             .build = looseText(run, u"build"_s),
                             .toleranceM = looseText(run, u"toleranceM"_s),
                             .minPercent = looseText(run, u"minPercent"_s),
                             .passed = looseTrue(run.value("passed"_L1))};
        const QJsonObject counts = run.value("counts"_L1).toObject();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            read.counts.append({.kind = it.key(), .count = looseOptText(it.value()).value_or(QString())});
        out.run = std::move(read);
    }
    return out;
}
