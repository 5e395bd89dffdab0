#include "state/stock/inventory_folder_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

InventoryFolder InventoryFolder::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .parentId = looseOptString(json, "parentId"_L1),
            .name = looseString(json, "name"_L1),
            .nameKk = looseOptString(json, "nameKk"_L1),
            .sortOrder = looseWhole(json.value("sortOrder"_L1)).value_or(0),
            .itemCount = looseWhole(json.value("itemCount"_L1)).value_or(0),
            .noPriceCount = looseWhole(json.value("noPriceCount"_L1)).value_or(0),
            .noRecipeCount = looseWhole(json.value("noRecipeCount"_L1)).value_or(0),
            .path = looseTexts(json.value("path"_L1)),
            .version = looseWhole(json.value("version"_L1))};
}

QJsonObject FolderChange::toJson() const {
    QJsonObject body;
    if (name)
        body.insert(u"name"_s, *name);
    if (parentId)
        body.insert(u"parentId"_s, *parentId ? QJsonValue(**parentId) : QJsonValue(QJsonValue::Null));
    return body;
}

FolderDeletion FolderDeletion::fromJson(const QJsonObject& json) {
    return {.movedTo = looseOptString(json, "movedTo"_L1),
            .movedItemIds = looseTexts(json.value("movedItemIds"_L1)),
            .movedFolderIds = looseTexts(json.value("movedFolderIds"_L1))};
}

ItemMove ItemMove::fromJson(const QJsonObject& json) {
    return {.itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .fromFolderId = looseOptString(json, "fromFolderId"_L1)};
}
