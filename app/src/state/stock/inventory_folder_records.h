#pragma once
// The folders the stock items are filed in (GET /inventory-folders) and the answers of folder
// work: a folder's deletion and an items move. A member of another type reads as none or zero.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct InventoryFolder {
    // Text, or a whole number's digits.
    QString id;
    // Text only; none for a top-level folder.
    std::optional<QString> parentId;
    QString name;
    // Text only.
    std::optional<QString> nameKk;
    // Whole numbers only, 0 otherwise.
    qint64 sortOrder = 0;
    qint64 itemCount = 0;
    qint64 noPriceCount = 0;
    qint64 noRecipeCount = 0;
    // Names from the top-level folder down to this one; entries that are no text left out.
    QStringList path;
    // Sent back with every change.
    std::optional<qint64> version;

    RECORD_FIELDS(InventoryFolder)
    bool operator==(const InventoryFolder&) const = default;
};

// A change of a folder as PATCH /inventory-folders/{id} sends it: only the members given.
struct FolderChange {
    std::optional<QString> name;
    // Set: the folder moves; an inner none moves it to the top level (null).
    std::optional<std::optional<QString>> parentId;

    QJsonObject toJson() const;
};

// The answer of deleting a folder: where its contents went.
struct FolderDeletion {
    std::optional<QString> movedTo;
    QStringList movedItemIds;
    QStringList movedFolderIds;

    RECORD_FIELDS(FolderDeletion)
    bool operator==(const FolderDeletion&) const = default;
};

// One entry of an items move's answer: the folder the item left, none when the server names none.
struct ItemMove {
    QString itemId;
    std::optional<QString> fromFolderId;

    RECORD_FIELDS(ItemMove)
    bool operator==(const ItemMove&) const = default;
};
