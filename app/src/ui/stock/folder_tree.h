#pragma once
// An index over the flat folder list of a load: siblings in their order, display names in the
// chosen language, the chain of names down to a folder, the branch under a folder and the
// folders a moving folder may go to. Pure: it never changes the folders.

#include "state/stock/inventory_folder_records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class FolderTree {
public:
    FolderTree() = default;
    explicit FolderTree(const QList<InventoryFolder>& folders);

    // Show Kazakh names where a folder has one.
    bool kk = false;

    // None: the top level. Empty for an unknown parent.
    QList<InventoryFolder> children(const std::optional<QString>& parentId) const;
    bool hasChildren(const QString& id) const;
    QString label(const InventoryFolder& folder) const;
    QString name(const std::optional<QString>& id) const;
    QStringList path(const std::optional<QString>& id) const;
    // The id and every id below it; the id is in it even when no folder has it.
    QSet<QString> branch(const QString& id) const;
    // Where the moving folder may go, in display order; with none, every reachable folder.
    QList<InventoryFolder> targetsFor(const std::optional<QString>& movingId) const;
    const QHash<QString, InventoryFolder>& byId() const { return _byId; }
    std::optional<InventoryFolder> folder(const std::optional<QString>& id) const;

private:
    void _walk(const QString& parent, const QSet<QString>& excluded, QSet<QString>& seen,
               QList<InventoryFolder>& into) const;

    QHash<QString, InventoryFolder> _byId;
    // Keyed by the parent id; the top level under a null key of its own.
    QHash<QString, QList<InventoryFolder>> _children;
    QList<InventoryFolder> _top;
};
