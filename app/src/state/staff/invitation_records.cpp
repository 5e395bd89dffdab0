/*
 * Turns a refusal's status code and details into an already-invited record, or into none.
 */
#include "state/staff/invitation_records.h"

#include "api/api_exception.h"

using namespace Qt::StringLiterals;

std::optional<InvitedAlready> InvitedAlready::of(const ApiException& refusal) {
    const QJsonValue userId = refusal.details.value("userId"_L1);
    // Only a JSON true matches: 1, "true" or a missing key gives none.
    if (refusal.statusCode != 409 || refusal.details.value("invited"_L1) != QJsonValue(true) ||
        !userId.isString())
        return std::nullopt;
    const QJsonValue name = refusal.details.value("name"_L1);
    return InvitedAlready{.userId = userId.toString(),
                          .name = name.isString() ? std::optional(name.toString()) : std::nullopt};
}
