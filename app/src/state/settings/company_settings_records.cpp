/*
 * Turns the company settings answer into a CompanySettings record, and a partial change into the
 * JSON body that is sent. Each direction has its own member table: the read table takes loose
 * kinds that tolerate missing or mistyped members, while the change table works on optionals.
 */
#include "state/settings/company_settings_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Each channel as its text; "null" for an entry that is none.
struct Channels : KindOf<QStringList, true> {
    // A value that is no array gives an empty list. Entries are never dropped: ["SMS", null,
    // "PUSH"] reads as "SMS", "null", "PUSH", so positions still match the server's.
    static QStringList read(const QJsonValue& value) {
        QStringList channels;
        for (const QJsonValue& each : value.toArray())
            channels.append(looseOptText(each).value_or(u"null"_s));
        return channels;
    }
    static QJsonValue write(const QStringList& channels) { return Texts::write(channels); }
};

} // namespace

RECORD_TABLE(CompanySettingsChange, FIELD(networkNameKk, Text), FIELD(discountOverPromotion, Text),
             FIELD(shiftCloseCheck, Truth), FIELD(guestCodeChannels, Texts))

RECORD_TABLE(CompanySettings, FIELD(networkName, LooseString), FIELD(networkNameKk, LooseString),
             FIELD(discountOverPromotion, LooseOptString), FIELD(shiftCloseCheck, LooseTrue),
             FIELD(guestCodeChannels, Channels))

QJsonObject CompanySettings::changes(const std::optional<QString>& networkNameKk,
                                     const std::optional<QString>& discountOverPromotion,
                                     std::optional<bool> shiftCloseCheck,
                                     const std::optional<QStringList>& guestCodeChannels) {
    // Designated initializers have to follow the declaration order of CompanySettingsChange, so
    // reordering its members means reordering these too.
    return recordBody(CompanySettingsChange{.networkNameKk = networkNameKk,
                                            .discountOverPromotion = discountOverPromotion,
                                            .shiftCloseCheck = shiftCloseCheck,
                                            .guestCodeChannels = guestCodeChannels});
}
