#include "state/menu/menu_scope_records.h"

#include "format/json_number.h"
#include "state/menu/menu_fields.h"

namespace {

// A count of branches as the summary gives it; a fraction is cut, anything else is 0.
struct BranchCount : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(jsonWhole(value).value_or(0)); }
};

// The channels of an entry by their code, as the server sent them.
struct ChannelsByCode : KindOf<QHash<QString, MenuChannelOff>, true> {
    static Value read(const QJsonValue& value) {
        Value channels;
        const QJsonObject byCode = value.toObject();
        for (auto it = byCode.constBegin(); it != byCode.constEnd(); ++it)
            channels.insert(it.key(), MenuChannelOff::fromJson(it.value().toObject()));
        return channels;
    }
    static QJsonValue write(const Value& channels) {
        QJsonObject out;
        for (auto it = channels.constBegin(); it != channels.constEnd(); ++it)
            out.insert(it.key(), recordBody(it.value()));
        return out;
    }
};

} // namespace

RECORD_TABLE(MenuChannelOff, FIELD(off, BranchCount), FIELD(offIn, LooseTexts))

RECORD_TABLE(MenuSummaryEntry, FIELD(id, LooseKey), member<&R::stopOff, BranchCount>("stop.off"),
             FIELD(channels, ChannelsByCode), member<&R::raw, WholeObject>("").readOnly())

int MenuSummaryEntry::offIn(const std::optional<QString>& channel) const {
    if (!channel)
        return stopOff;
    return channels.value(*channel).off;
}

QStringList MenuSummaryEntry::offBranches(const QString& channel) const {
    return channels.value(channel).offIn;
}

size_t qHash(const MenuSummaryEntry& entry, size_t seed) {
    // On the entry as it came: a member this program does not read changes it too.
    return qHash(entry.raw, seed);
}

RECORD_TABLE(MenuOwnPrice, FIELD(scopeType, LooseString), FIELD(cityId, LooseOptKey),
             FIELD(restaurantId, LooseOptKey), FIELD(price, LooseDecimal))

RECORD_TABLE(MenuScopePrice, FIELD(variantId, LooseKey), FIELD(price, LooseDecimal),
             FIELD(ownIn, LooseObjects<MenuOwnPrice>))
