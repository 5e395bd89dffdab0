#include "state/staff/roles_api.h"

#include "format/json_number.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QStringList textsOf(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& each : value.toArray())
        if (each.isString())
            texts.append(each.toString());
    return texts;
}

} // namespace

RoleRecord RoleRecord::fromJson(const QJsonObject& role) {
    RoleRecord r;
    r.id = textOf(role, u"id");
    r.code = textOf(role, u"code");
    r.name = textOf(role, u"name");
    if (const QJsonValue kk = role.value(u"nameKk"); kk.isString())
        r.nameKk = kk.toString();
    if (const QJsonValue system = role.value(u"isSystem"); system.isBool())
        r.isSystem = system.toBool();
    r.renamed = role.value(u"renamed") == QJsonValue(true);
    r.active = role.value(u"active") != QJsonValue(false);
    r.peopleCount = jsonWhole(role.value(u"peopleCount"));
    r.permissions = textsOf(role.value(u"permissions"));
    r.allowedScopes = textsOf(role.value(u"allowedScopes"));
    r.secondFactorRequired = role.value(u"secondFactorRequired") == QJsonValue(true);
    r.holders = RoleHolder::listOf(role);
    r.source = role;
    return r;
}

RoleRecord RoleRecord::patchedBy(const RoleRecord& later) const {
    QJsonObject merged = source;
    for (auto it = later.source.begin(); it != later.source.end(); ++it)
        merged.insert(it.key(), it.value());
    return fromJson(merged);
}

QList<PermissionEntry> PermissionEntry::listOf(const QList<QJsonObject>& catalogue) {
    QList<PermissionEntry> list;
    list.reserve(catalogue.size());
    for (const QJsonObject& entry : catalogue) {
        PermissionEntry e{.code = textOf(entry, u"code"),
                          .group = textOf(entry, u"group"),
                          .action = textOf(entry, u"action"),
                          .needs = textsOf(entry.value(u"requires")),
                          .deniable = entry.value(u"deniable") == QJsonValue(true)};
        if (const QJsonValue description = entry.value(u"description"); description.isString())
            e.description = description.toString();
        if (!e.code.isEmpty())
            list.append(std::move(e));
    }
    return list;
}

QList<RoleHolder> RoleHolder::listOf(const QJsonObject& role) {
    QList<RoleHolder> list;
    for (const QJsonValue& value : role.value(u"holders").toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject h = value.toObject();
        list.append({.userId = textOf(h, u"userId"),
                     .name = textOf(h, u"name"),
                     .scopeType = textOf(h, u"scopeType"),
                     .restaurantId = textOf(h, u"restaurantId"),
                     .restaurantName = textOf(h, u"restaurantName"),
                     .cityId = textOf(h, u"cityId"),
                     .cityName = textOf(h, u"cityName"),
                     .onShift = h.value(u"onShift") == QJsonValue(true)});
    }
    return list;
}

RoleNavDefault RoleNavDefault::fromJson(const QJsonObject& answer) {
    RoleNavDefault nav;
    const QString at = textOf(answer, u"updatedAt");
    if (!at.isEmpty()) {
        const QDateTime parsed = QDateTime::fromString(at, Qt::ISODateWithMs);
        if (parsed.isValid())
            nav.updatedAt = parsed;
    }
    return nav;
}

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
    if (name) {
        body.insert(u"name"_s, *name);
        body.insert(u"nameKk"_s, nameKk.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nameKk));
    }
    if (permissions)
        body.insert(u"permissions"_s, QJsonArray::fromStringList(*permissions));
    if (active)
        body.insert(u"active"_s, *active);
    if (secondFactorRequired)
        body.insert(u"secondFactorRequired"_s, *secondFactorRequired);
    return body;
}
