#include "state/settings/company_settings_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
QStringList channelsOf(const QJsonValue& value) {
    QStringList channels;
    for (const QJsonValue& each : value.toArray())
        channels.append(looseOptText(each).value_or(u"null"_s));
    return channels;
}
} // namespace

CompanySettings CompanySettings::fromJson(const QJsonObject& json) {
    return {.networkName = looseString(json, "networkName"_L1),
            .networkNameKk = looseString(json, "networkNameKk"_L1),
            .discountOverPromotion = looseOptString(json, "discountOverPromotion"_L1),
            .shiftCloseCheck = looseTrue(json.value("shiftCloseCheck"_L1)),
            .guestCodeChannels = channelsOf(json.value("guestCodeChannels"_L1))};
}

QJsonObject CompanySettings::changes(const std::optional<QString>& networkNameKk,
                                     const std::optional<QString>& discountOverPromotion,
                                     std::optional<bool> shiftCloseCheck) {
    QJsonObject body;
    if (networkNameKk)
        body.insert(u"networkNameKk"_s, *networkNameKk);
    if (discountOverPromotion)
        body.insert(u"discountOverPromotion"_s, *discountOverPromotion);
    if (shiftCloseCheck)
        body.insert(u"shiftCloseCheck"_s, *shiftCloseCheck);
    return body;
}
