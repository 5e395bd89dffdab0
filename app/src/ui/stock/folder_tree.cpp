/*
 * Turns a flat list of folders into a tree that can be queried by id. The constructor indexes the
 * folders by id and groups them under their parents in display order; the other methods only read
 * these tables. The input may contain cycles, so each walk keeps a set of the ids it has met and
 * stops at a repeat.
 */
#include "ui/stock/folder_tree.h"

#include <algorithm>

namespace {

bool siblingBefore(const InventoryFolder& a, const InventoryFolder& b) {
    if (a.sortOrder != b.sortOrder)
        return a.sortOrder < b.sortOrder;
    // Plain code-unit order of the Russian name, whatever the shown language.
    return a.name < b.name;
}

} // namespace

FolderTree::FolderTree(const QList<InventoryFolder>& folders) {
    for (const InventoryFolder& folder : folders)
        _byId.insert(folder.id, folder);
    for (const InventoryFolder& folder : folders) {
        // A folder whose parent is not in the list is filed under that parent's id, so it is found
        // by id but not reached from the top.
        if (const std::optional<QString> parent = folder.parentId)
            _children[*parent].append(folder);
        else
            _top.append(folder);
    }
    // Stable, so folders equal in both order and name keep the order they came in.
    std::stable_sort(_top.begin(), _top.end(), siblingBefore);
    for (QList<InventoryFolder>& list : _children)
        std::stable_sort(list.begin(), list.end(), siblingBefore);
}

QList<InventoryFolder> FolderTree::children(const std::optional<QString>& parentId) const {
    if (!parentId)
        return _top;
    return _children.value(*parentId);
}

bool FolderTree::hasChildren(const QString& id) const { return !_children.value(id).isEmpty(); }

QString FolderTree::label(const InventoryFolder& folder) const {
    if (kk && folder.nameKk)
        return *folder.nameKk;
    return folder.name;
}

std::optional<InventoryFolder> FolderTree::folder(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    const auto found = _byId.constFind(*id);
    if (found == _byId.constEnd())
        return std::nullopt;
    return *found;
}

QString FolderTree::name(const std::optional<QString>& id) const {
    const std::optional<InventoryFolder> found = folder(id);
    return found ? label(*found) : QString();
}

QStringList FolderTree::path(const std::optional<QString>& id) const {
    QStringList names;
    QSet<QString> seen;
    std::optional<InventoryFolder> at = folder(id);
    // A cyclic list ends where a folder comes round again.
    while (at && !seen.contains(at->id)) {
        seen.insert(at->id);
        names.prepend(label(*at));
        at = folder(at->parentId);
    }
    return names;
}

QSet<QString> FolderTree::branch(const QString& id) const {
    // The folder itself belongs to its branch. If A holds B and B holds A, the result is A and B,
    // and the loop ends.
    QSet<QString> ids{id};
    QList<QString> open{id};
    while (!open.isEmpty()) {
        const QString at = open.takeLast();
        for (const InventoryFolder& child : _children.value(at)) {
            const QString childId = child.id;
            if (!ids.contains(childId)) {
                ids.insert(childId);
                open.append(childId);
            }
        }
    }
    return ids;
}

void FolderTree::_walk(const QString& parent, const QSet<QString>& excluded, QSet<QString>& seen,
                       QList<InventoryFolder>& into) const {
    for (const InventoryFolder& child : _children.value(parent)) {
        const QString id = child.id;
        if (excluded.contains(id) || seen.contains(id))
            continue;
        seen.insert(id);
        into.append(child);
        _walk(id, excluded, seen, into);
    }
}

// Lists where a folder may be moved, parents before their children. The folder and all below it
// are left out, since moving it there would make a cycle. With A holding B, and C beside A, moving
// A offers only C, while moving B offers A and C.
QList<InventoryFolder> FolderTree::targetsFor(const std::optional<QString>& movingId) const {
    const QSet<QString> excluded = movingId ? branch(*movingId) : QSet<QString>();
    QList<InventoryFolder> targets;
    QSet<QString> seen;
    for (const InventoryFolder& top : _top) {
        const QString id = top.id;
        if (excluded.contains(id) || seen.contains(id))
            continue;
        seen.insert(id);
        targets.append(top);
        _walk(id, excluded, seen, targets);
    }
    return targets;
}
