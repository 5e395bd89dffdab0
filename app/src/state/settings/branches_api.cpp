/*
 * Serves the new-branch page: it previews what a copy of a branch would bring, suggests addresses
 * and creates the branch. The small readers at the top turn loose JSON into counts and points for
 * the record tables, so a bad member falls back to a default. BranchCopy::toJson decides which
 * parts of the form are sent, and copyBranch posts that body under the caller's key.
 */
#include "state/settings/branches_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A count of the preview; anything but a whole number in range counts as none.
struct PreviewCount : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        if (!value.isDouble())
            return 0;
        // toInteger gives the -1 for a number that is not whole, so 2.5 ends as 0, just as -3
        // does. A whole number too big for int is capped: 3000000000 becomes 2147483647.
        const qint64 n = value.toInteger(-1);
        return n < 0 ? 0 : int(std::min<qint64>(n, std::numeric_limits<int>::max()));
    }
};

// The answer named any counts at all: its "counts" is an object with members.
struct AnyCounts : KindOf<bool, true> {
    // Tells "nothing to copy" from "the server did not say": {"dishes": 0} is true, while {} or a
    // missing object is false.
    static bool read(const QJsonValue& counts) { return !counts.toObject().isEmpty(); }
};

// Latitude and longitude of a "point", when it has both as numbers.
struct LatLng : KindOf<std::optional<std::pair<double, double>>, true> {
    static Value read(const QJsonValue& value) {
        const QJsonValue lat = value.toObject().value("lat"_L1);
        const QJsonValue lng = value.toObject().value("lng"_L1);
        // Both or nothing: a lat alone, or one beside a lng written as text, gives none, so no
        // half point gets through.
        return lat.isDouble() && lng.isDouble() ? Value(std::pair(lat.toDouble(), lng.toDouble())) : std::nullopt;
    }
    static QJsonValue write(const Value& point) {
        return point ? QJsonObject{{u"lat"_s, point->first}, {u"lng"_s, point->second}} : QJsonValue();
    }
};

} // namespace

RECORD_TABLE(BranchCopyPerson, FIELD(employeeId, LooseString), FIELD(userId, LooseString), FIELD(name, LooseString),
             FIELD(roles, LooseTexts))

RECORD_TABLE(BranchCopyCounts, member<&R::known, AnyCounts>("").readOnly(), FIELD(dishes, PreviewCount),
             FIELD(warehouses, PreviewCount), FIELD(stations, PreviewCount), FIELD(paymentTypes, PreviewCount),
             FIELD(screens, PreviewCount), FIELD(recipes, PreviewCount), FIELD(hours, LooseTrue))

RECORD_TABLE(BranchCopyPreview, FIELD(people, LooseObjects<BranchCopyPerson>),
             FIELD(counts, LooseNested<BranchCopyCounts>))

RECORD_TABLE(AddressHint, FIELD(text, LooseString), member<&R::latLng, LatLng>("point"))

RECORD_TABLE(CreatedBranch, FIELD(id, LooseString), FIELD(name, LooseString))

QJsonObject BranchCopy::toJson() const {
    // These three are sent even when empty; the optional parts follow only when they are set.
    QJsonObject body{{QStringLiteral("name"), name},
                     {QStringLiteral("cityName"), cityName},
                     {QStringLiteral("kitchenMode"), kitchenMode}};
    if (!address.isEmpty())
        body.insert(QStringLiteral("address"), address);
    // The point goes out as two separate numbers, latitude first in the pair, unlike the nested
    // lat and lng that an address hint arrives with.
    if (point) {
        body.insert(QStringLiteral("latitude"), point->first);
        body.insert(QStringLiteral("longitude"), point->second);
    }
    // Without a source there is nothing to copy, so parts and staff lists are held back even if
    // the page has filled them in.
    if (!sourceRestaurantId)
        return body;
    body.insert(QStringLiteral("sourceRestaurantId"), *sourceRestaurantId);
    QJsonObject parts;
    // Parts switched off are sent too, as false: dishes on and hours off gives {"dishes": true,
    // "hours": false}.
    for (const auto& [part, on] : copy)
        parts.insert(part, on);
    body.insert(QStringLiteral("copy"), parts);
    // An empty list that is present is sent as [], which differs from leaving the key out.
    if (userIds)
        body.insert(QStringLiteral("userIds"), QJsonArray::fromStringList(*userIds));
    if (employeeIds)
        body.insert(QStringLiteral("employeeIds"), QJsonArray::fromStringList(*employeeIds));
    return body;
}

QCoro::Task<CreatedBranch> BranchesApi::copyBranch(BusinessController& c, BranchCopy branch, QString key) {
    // No key is made here, so a retry after a lost answer can be matched to the first attempt only
    // if the caller passes the same key again.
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
    // Hints keep the server's order, and one without a usable point stays in the list with its
    // text alone.
    for (const QJsonObject& item : answerItems(answer))
        hints << AddressHint::fromJson(item);
    co_return hints;
}
