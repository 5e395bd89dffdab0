/*
 * Reads where an item is used, the preview of replacing it and the result of the replacement, and
 * answers the small questions asked of them. A usage holds recipes and a recipe holds versions,
 * from which one is picked to open. A preview splits its changes by whether the server gave a
 * reason against them, and a result keeps a count in place of the changes themselves.
 */
#include "state/stock/item_usage_records.h"

#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// How many of the answer's changes name a new version, in any form.
struct NewVersionCount : KindOf<int, true> {
    // A value that is no array is walked as an empty one and counts 0. An entry that is no object
    // is treated like an object without newVersionId.
    static int read(const QJsonValue& changes) {
        int count = 0;
        for (const QJsonValue& change : changes.toArray())
            if (looseShown(change.toObject().value("newVersionId"_L1)))
                ++count;
        return count;
    }
};

} // namespace

RECORD_TABLE(ItemUsageVersion, FIELD(versionId, LooseKey), FIELD(versionNo, LooseText), FIELD(status, LooseString),
             FIELD(scopeType, LooseString), FIELD(scopeName, LooseOptString), FIELD(effectiveFrom, LooseInstant),
             FIELD(grossQty, LooseOptText), FIELD(current, LooseTrue))

std::optional<QString> ItemUsageRecipe::versionToOpen() const {
    // The server's order decides between several current versions: with the second and third both
    // current, the second is opened.
    for (const ItemUsageVersion& version : versions)
        if (version.current)
            return version.versionId;
    // Needed before first(), which must not be called on an empty list.
    if (versions.isEmpty())
        return std::nullopt;
    return versions.first().versionId;
}

RECORD_TABLE(ItemUsageRecipe, FIELD(recipeId, LooseKey), FIELD(name, LooseString), FIELD(kind, LooseString),
             FIELD(versions, LooseList<ItemUsageVersion>))

RECORD_TABLE(ItemUsage, FIELD(baseUnit, LooseString), FIELD(recipes, LooseList<ItemUsageRecipe>),
             FIELD(modifiers, OrEmpty<LooseSafeWhole>), FIELD(packaging, OrEmpty<LooseSafeWhole>))

// Any reason the server gives blocks the version, whatever its form.
RECORD_TABLE(ItemReplaceChange, FIELD(versionId, LooseKey), FIELD(name, LooseString), FIELD(versionNo, LooseText),
             FIELD(scopeType, LooseString), FIELD(scopeName, LooseOptString), FIELD(blocked, LooseShown))

QList<ItemReplaceChange> ItemReplacePreview::doable() const {
    // The test is whether a reason is held, not what it says. blockedChanges makes the opposite
    // test, so each change lands in exactly one of the two lists.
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

RECORD_TABLE(ItemReplacePreview, FIELD(replacementItemId, LooseKey), FIELD(replacementName, LooseText),
             FIELD(changes, LooseList<ItemReplaceChange>))

RECORD_TABLE(ItemReplaceResult, member<&R::newVersions, NewVersionCount>("changes").readOnly(),
             FIELD(effectiveFrom, LooseInstant))
