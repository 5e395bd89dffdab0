#include "state/delivery/street_rename_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

StreetRename StreetRename::fromJson(const QJsonObject& json) {
    const QJsonValue revokedAt = json.value("revokedAt"_L1);
    return {.id = looseText(json, u"id"_s),
            .oldName = looseText(json, u"oldName"_s),
            .newName = looseText(json, u"newName"_s),
            .sourceUrl = looseText(json, u"sourceUrl"_s),
            .sourceTitle = looseText(json, u"sourceTitle"_s),
            .decision = looseText(json, u"decision"_s),
            .decidedOn = looseText(json, u"decidedOn"_s),
            .level = looseText(json, u"level"_s),
            .mapState = looseText(json, u"mapState"_s),
            .revoked = !revokedAt.isUndefined() && !revokedAt.isNull(),
            .revokeReason = looseText(json, u"revokeReason"_s)};
}

StreetRenames StreetRenames::fromJson(const QJsonObject& json) {
    return {.mapStreets = jsonInteger(json.value("mapStreets"_L1)),
            .renames = looseList(json, "renames"_L1, StreetRename::fromJson),
            .suggested = looseList(json, "suggested"_L1, StreetRename::fromJson)};
}

QJsonObject StreetRenameEntry::toJson() const {
    QJsonObject body{{u"oldName"_s, oldName},
                     {u"newName"_s, newName},
                     {u"sourceUrl"_s, sourceUrl},
                     {u"sourceTitle"_s, sourceTitle}};
    if (!decision.isEmpty())
        body.insert(u"decision"_s, decision);
    if (!decidedOn.isEmpty())
        body.insert(u"decidedOn"_s, decidedOn);
    if (note)
        body.insert(u"note"_s, *note);
    return body;
}
