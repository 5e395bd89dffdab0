/*
 * Reads folders, a folder's deletion and item moves through field tables, and writes a folder's
 * change by hand so that only the members set are sent.
 */
#include "state/stock/inventory_folder_records.h"

#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

// The counts fall back to zero through OrEmpty; version goes without it and stays none, so an
// absent version is not taken for 0.
RECORD_TABLE(InventoryFolder, FIELD(id, LooseKey), FIELD(parentId, LooseOptString), FIELD(name, LooseString),
             FIELD(nameKk, LooseOptString), FIELD(sortOrder, OrEmpty<LooseSafeWhole>),
             FIELD(itemCount, OrEmpty<LooseSafeWhole>), FIELD(noPriceCount, OrEmpty<LooseSafeWhole>),
             FIELD(noRecipeCount, OrEmpty<LooseSafeWhole>), FIELD(path, LooseTexts),
             FIELD(version, LooseSafeWhole))

RECORD_TABLE(FolderDeletion, FIELD(movedTo, LooseOptString), FIELD(movedItemIds, LooseTexts),
             FIELD(movedFolderIds, LooseTexts))

RECORD_TABLE(ItemMove, FIELD(itemId, LooseKey), FIELD(fromFolderId, LooseOptString))

QJsonObject FolderChange::toJson() const {
    QJsonObject body;
    if (name)
        body.insert(u"name"_s, *name);
    // The outer optional says whether the folder moves, the inner one where to, hence the double
    // dereference: unset sends no key, an inner none sends null, an inner "7" sends "7".
    if (parentId)
        body.insert(u"parentId"_s, *parentId ? QJsonValue(**parentId) : QJsonValue(QJsonValue::Null));
    return body;
}
