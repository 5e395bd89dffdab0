/*
 * Reads roles, their holders, the permission catalogue and side-bar defaults from JSON through
 * field tables, and writes the bodies that create or edit a role. A RoleRecord also keeps the
 * object it was read from, which patchedBy uses to lay a later answer over an earlier one.
 */
#include "state/staff/roles_api.h"

#include "format/json_number.h"
#include "state/common/loose_kinds.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A whole number; none for anything else.
struct LooseJsonWhole : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) { return jsonWhole(value); }
};

// A time of the server's ISO form; none when empty or unreadable.
struct IsoTime : KindOf<std::optional<QDateTime>, true> {
    static Value read(const QJsonValue& value) {
        // toString gives an empty text for a value that is not a string, so null, a number and a
        // missing member all end as an invalid time and read as none.
        const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        return parsed.isValid() ? Value(parsed) : std::nullopt;
    }
    // No time is written as a JSON null.
    static QJsonValue write(const Value& at) {
        return at ? QJsonValue(at->toString(Qt::ISODateWithMs)) : QJsonValue();
    }
};

} // namespace

RECORD_TABLE(RoleHolder, FIELD(userId, LooseString), FIELD(name, LooseString), FIELD(scopeType, LooseString),
             FIELD(restaurantId, LooseString), FIELD(restaurantName, LooseString), FIELD(cityId, LooseString),
             FIELD(cityName, LooseString), FIELD(onShift, LooseTrue))

// The role's object is kept whole too: a later answer is merged into it.
RECORD_TABLE(RoleRecord, FIELD(id, LooseString), FIELD(code, LooseString), FIELD(name, LooseString),
             FIELD(nameKk, LooseOptString), FIELD(isSystem, LooseOptTruth), FIELD(renamed, LooseTrue),
             FIELD(active, LooseNotFalse), FIELD(peopleCount, LooseJsonWhole), FIELD(permissions, LooseTexts),
             FIELD(allowedScopes, LooseTexts), FIELD(secondFactorRequired, LooseTrue),
             FIELD(holders, LooseObjects<RoleHolder>), member<&R::source, WholeObject>("").readOnly())

RECORD_TABLE(PermissionEntry, FIELD(code, LooseString), FIELD(group, LooseString), FIELD(action, LooseString),
             FIELD(description, LooseOptString), member<&R::needs, LooseTexts>("requires"),
             FIELD(deniable, LooseTrue))

RECORD_TABLE(RoleNavDefault, FIELD(updatedAt, IsoTime))

RoleRecord RoleRecord::patchedBy(const RoleRecord& later) const {
    // Starts from the kept object, not from the typed fields, so a change made to a field of this
    // record alone is lost in the result.
    QJsonObject merged = source;
    // The merge is one level deep: a later "permissions" of [p] replaces [p, q] whole, a later
    // null overwrites too, and a key the later answer lacks keeps its earlier value.
    for (auto it = later.source.begin(); it != later.source.end(); ++it)
        merged.insert(it.key(), it.value());
    return fromJson(merged);
}

// Entries without a code are left out.
QList<PermissionEntry> PermissionEntry::listOf(const QList<QJsonObject>& catalogue) {
    QList<PermissionEntry> list;
    list.reserve(catalogue.size());
    for (const QJsonObject& entry : catalogue)
        if (PermissionEntry e = fromJson(entry); !e.code.isEmpty())
            list.append(std::move(e));
    return list;
}

// Uses the same reader as the holders field of RoleRecord, so both read a role's holders alike.
QList<RoleHolder> RoleHolder::listOf(const QJsonObject& role) {
    return LooseObjects<RoleHolder>::read(role.value(u"holders"));
}

// The bodies are written by hand: a Kazakh name goes only when given, or as null to clear it.
QJsonObject RoleDraft::toJson() const {
    QJsonObject body{{u"name"_s, name}};
    if (!nameKk.isEmpty())
        body.insert(u"nameKk"_s, nameKk);
    body.insert(u"scopeType"_s, scopeType);
    body.insert(u"permissions"_s, QJsonArray::fromStringList(permissions));
    return body;
}

QJsonObject RoleChanges::toJson() const {
    QJsonObject body;
    // The Kazakh name is looked at just when name is set. Changing it alone therefore needs the
    // current name filled in too, and setting name with nameKk left empty clears the Kazakh name.
    if (name) {
        body.insert(u"name"_s, *name);
        body.insert(u"nameKk"_s, nameKk.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nameKk));
    }
    // A list that is set but empty is sent as [], which differs from leaving the permissions
    // untouched.
    if (permissions)
        body.insert(u"permissions"_s, QJsonArray::fromStringList(*permissions));
    if (active)
        body.insert(u"active"_s, *active);
    if (secondFactorRequired)
        body.insert(u"secondFactorRequired"_s, *secondFactorRequired);
    return body;
}
