#include "state/settings/branches_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace {
// A count of the preview; anything but a whole number in range counts as none.
int countOf(const QJsonObject& counts, QLatin1StringView key) {
    const QJsonValue value = counts.value(key);
    if (!value.isDouble())
        return 0;
    const qint64 n = value.toInteger(-1);
    return n < 0 ? 0 : int(std::min<qint64>(n, std::numeric_limits<int>::max()));
}
} // namespace

BranchCopyPreview BranchCopyPreview::fromJson(const QJsonObject& json) {
    BranchCopyPreview preview;
    for (const QJsonValue& entry : json.value(QLatin1StringView("people")).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject p = entry.toObject();
        BranchCopyPerson person{.employeeId = p.value(QLatin1StringView("employeeId")).toString(),
                                .userId = p.value(QLatin1StringView("userId")).toString(),
                                .name = p.value(QLatin1StringView("name")).toString()};
        for (const QJsonValue& role : p.value(QLatin1StringView("roles")).toArray())
            if (role.isString())
                person.roles << role.toString();
        preview.people << person;
    }
    const QJsonObject counts = json.value(QLatin1StringView("counts")).toObject();
    preview.counts = {.known = !counts.isEmpty(),
                      .dishes = countOf(counts, QLatin1StringView("dishes")),
                      .warehouses = countOf(counts, QLatin1StringView("warehouses")),
                      .stations = countOf(counts, QLatin1StringView("stations")),
                      .paymentTypes = countOf(counts, QLatin1StringView("paymentTypes")),
                      .screens = countOf(counts, QLatin1StringView("screens")),
                      .recipes = countOf(counts, QLatin1StringView("recipes")),
                      .hours = counts.value(QLatin1StringView("hours")).toBool()};
    return preview;
}

AddressHint AddressHint::fromJson(const QJsonObject& json) {
    AddressHint hint{.text = json.value(QLatin1StringView("text")).toString()};
    const QJsonObject point = json.value(QLatin1StringView("point")).toObject();
    const QJsonValue lat = point.value(QLatin1StringView("lat"));
    const QJsonValue lng = point.value(QLatin1StringView("lng"));
    if (lat.isDouble() && lng.isDouble())
        hint.latLng = std::pair(lat.toDouble(), lng.toDouble());
    return hint;
}

CreatedBranch CreatedBranch::fromJson(const QJsonObject& json) {
    return {.id = json.value(QLatin1StringView("id")).toString(),
            .name = json.value(QLatin1StringView("name")).toString()};
}

QJsonObject BranchCopy::toJson() const {
    QJsonObject body{{QStringLiteral("name"), name},
                     {QStringLiteral("cityName"), cityName},
                     {QStringLiteral("kitchenMode"), kitchenMode}};
    if (!address.isEmpty())
        body.insert(QStringLiteral("address"), address);
    if (point) {
        body.insert(QStringLiteral("latitude"), point->first);
        body.insert(QStringLiteral("longitude"), point->second);
    }
    if (!sourceRestaurantId)
        return body;
    body.insert(QStringLiteral("sourceRestaurantId"), *sourceRestaurantId);
    QJsonObject parts;
    for (const auto& [part, on] : copy)
        parts.insert(part, on);
    body.insert(QStringLiteral("copy"), parts);
    if (userIds)
        body.insert(QStringLiteral("userIds"), QJsonArray::fromStringList(*userIds));
    if (employeeIds)
        body.insert(QStringLiteral("employeeIds"), QJsonArray::fromStringList(*employeeIds));
    return body;
}

QCoro::Task<CreatedBranch> BranchesApi::copyBranch(BusinessController& c, BranchCopy branch, QString key) {
    auto copyCall = c.api().postDraft(QStringLiteral("/restaurants/copy"), branch.toJson(), key);
    const QJsonValue answer = co_await std::move(copyCall);
    co_return CreatedBranch::fromJson(answerObject(answer));
}

QCoro::Task<BranchCopyPreview> BranchesApi::branchCopyPreview(BusinessController& c, QString sourceId) {
    auto previewCall =
        c.api().get(apiPath({QStringLiteral("restaurants"), sourceId, QStringLiteral("copy-preview")}));
    const QJsonValue answer = co_await std::move(previewCall);
    co_return BranchCopyPreview::fromJson(answerObject(answer));
}

QCoro::Task<QList<AddressHint>> BranchesApi::addressHints(BusinessController& c, QString branchId, QString text) {
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId},
                         {QStringLiteral("q"), text},
                         {QStringLiteral("limit"), QStringLiteral("6")}};
    auto hintsCall = c.api().get(QStringLiteral("/geo/suggest"), query);
    const QJsonValue answer = co_await std::move(hintsCall);
    QList<AddressHint> hints;
    for (const QJsonObject& item : answerItems(answer))
        hints << AddressHint::fromJson(item);
    co_return hints;
}
