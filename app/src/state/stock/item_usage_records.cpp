#include "state/stock/item_usage_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QJsonValue& value) {
    return looseKey(value).value_or(QString());
}

QString shownOf(const QJsonValue& value) {
    return looseOptText(value).value_or(QString());
}

qint64 countOf(const QJsonValue& value) {
    return looseWhole(value).value_or(0);
}

} // namespace

ItemUsageVersion ItemUsageVersion::fromJson(const QJsonObject& json) {
    return {.versionId = keyOf(json.value("versionId"_L1)),
            .versionNo = shownOf(json.value("versionNo"_L1)),
            .status = looseString(json, "status"_L1),
            .scopeType = looseString(json, "scopeType"_L1),
            .scopeName = looseOptString(json, "scopeName"_L1),
            .effectiveFrom = looseInstant(json.value("effectiveFrom"_L1)),
            .grossQty = looseOptText(json.value("grossQty"_L1)),
            .current = looseTrue(json.value("current"_L1))};
}

std::optional<QString> ItemUsageRecipe::versionToOpen() const {
    for (const ItemUsageVersion& version : versions)
        if (version.current)
            return version.versionId;
    if (versions.isEmpty())
        return std::nullopt;
    return versions.first().versionId;
}

ItemUsageRecipe ItemUsageRecipe::fromJson(const QJsonObject& json) {
    return {.recipeId = keyOf(json.value("recipeId"_L1)),
            .name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .versions = looseList(json, "versions"_L1, ItemUsageVersion::fromJson)};
}

ItemUsage ItemUsage::fromJson(const QJsonObject& json) {
    return {.baseUnit = looseString(json, "baseUnit"_L1),
            .recipes = looseList(json, "recipes"_L1, ItemUsageRecipe::fromJson),
            .modifiers = countOf(json.value("modifiers"_L1)),
            .packaging = countOf(json.value("packaging"_L1))};
}

ItemReplaceChange ItemReplaceChange::fromJson(const QJsonObject& json) {
    return {.versionId = keyOf(json.value("versionId"_L1)),
            .name = looseString(json, "name"_L1),
            .versionNo = shownOf(json.value("versionNo"_L1)),
            .scopeType = looseString(json, "scopeType"_L1),
            .scopeName = looseOptString(json, "scopeName"_L1),
            // Any reason the server gives blocks the version, whatever its form.
            .blocked = looseShown(json.value("blocked"_L1))};
}

QList<ItemReplaceChange> ItemReplacePreview::doable() const {
    QList<ItemReplaceChange> out;
    for (const ItemReplaceChange& change : changes)
        if (!change.blocked)
            out << change;
    return out;
}

QList<ItemReplaceChange> ItemReplacePreview::blockedChanges() const {
    QList<ItemReplaceChange> out;
    for (const ItemReplaceChange& change : changes)
        if (change.blocked)
            out << change;
    return out;
}

ItemReplacePreview ItemReplacePreview::fromJson(const QJsonObject& json) {
    return {.replacementItemId = keyOf(json.value("replacementItemId"_L1)),
            .replacementName = shownOf(json.value("replacementName"_L1)),
            .changes = looseList(json, "changes"_L1, ItemReplaceChange::fromJson)};
}

ItemReplaceResult ItemReplaceResult::fromJson(const QJsonObject& json) {
    ItemReplaceResult result{.effectiveFrom = looseInstant(json.value("effectiveFrom"_L1))};
    for (const QJsonValue& change : json.value("changes"_L1).toArray())
        if (looseShown(change.toObject().value("newVersionId"_L1)))
            ++result.newVersions;
    return result;
}
