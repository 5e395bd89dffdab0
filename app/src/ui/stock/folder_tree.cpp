#include "ui/stock/folder_tree.h"

#include <algorithm>

namespace {

bool siblingBefore(const QJsonObject& a, const QJsonObject& b) {
    const qint64 sa = a.value(u"sortOrder").toInteger();
    const qint64 sb = b.value(u"sortOrder").toInteger();
    if (sa != sb)
        return sa < sb;
    // Plain code-unit order of the Russian name, whatever the shown language.
    return a.value(u"name").toString() < b.value(u"name").toString();
}

QString idOf(const QJsonObject& folder) { return folder.value(u"id").toString(); }

} // namespace

std::optional<QString> folderParent(const QJsonObject& folder) {
    const QJsonValue parent = folder.value(u"parentId");
    if (!parent.isString())
        return std::nullopt;
    return parent.toString();
}

FolderTree::FolderTree(const QList<QJsonObject>& folders) {
    for (const QJsonObject& folder : folders)
        _byId.insert(idOf(folder), folder);
    for (const QJsonObject& folder : folders) {
        if (const std::optional<QString> parent = folderParent(folder))
            _children[*parent].append(folder);
        else
            _top.append(folder);
    }
    std::stable_sort(_top.begin(), _top.end(), siblingBefore);
    for (QList<QJsonObject>& list : _children)
        std::stable_sort(list.begin(), list.end(), siblingBefore);
}

QList<QJsonObject> FolderTree::children(const std::optional<QString>& parentId) const {
    if (!parentId)
        return _top;
    return _children.value(*parentId);
}

bool FolderTree::hasChildren(const QString& id) const { return !_children.value(id).isEmpty(); }

QString FolderTree::label(const QJsonObject& folder) const {
    const QJsonValue kkName = folder.value(u"nameKk");
    if (kk && kkName.isString())
        return kkName.toString();
    return folder.value(u"name").toString();
}

std::optional<QJsonObject> FolderTree::folder(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    const auto found = _byId.constFind(*id);
    if (found == _byId.constEnd())
        return std::nullopt;
    return *found;
}

QString FolderTree::name(const std::optional<QString>& id) const {
    const std::optional<QJsonObject> found = folder(id);
    return found ? label(*found) : QString();
}

QStringList FolderTree::path(const std::optional<QString>& id) const {
    QStringList names;
    QSet<QString> seen;
    std::optional<QJsonObject> at = folder(id);
    // A cyclic list ends where a folder comes round again.
    while (at && !seen.contains(idOf(*at))) {
        seen.insert(idOf(*at));
        names.prepend(label(*at));
        at = folder(folderParent(*at));
    }
    return names;
}

QSet<QString> FolderTree::branch(const QString& id) const {
    QSet<QString> ids{id};
    QList<QString> open{id};
    while (!open.isEmpty()) {
        const QString at = open.takeLast();
        for (const QJsonObject& child : _children.value(at)) {
            const QString childId = idOf(child);
            if (!ids.contains(childId)) {
                ids.insert(childId);
                open.append(childId);
            }
        }
    }
    return ids;
}

void FolderTree::_walk(const QString& parent, const QSet<QString>& excluded, QSet<QString>& seen,
                       QList<QJsonObject>& into) const {
    for (const QJsonObject& child : _children.value(parent)) {
        const QString id = idOf(child);
        if (excluded.contains(id) || seen.contains(id))
            continue;
        seen.insert(id);
        into.append(child);
        _walk(id, excluded, seen, into);
    }
}

QList<QJsonObject> FolderTree::targetsFor(const std::optional<QString>& movingId) const {
    const QSet<QString> excluded = movingId ? branch(*movingId) : QSet<QString>();
    QList<QJsonObject> targets;
    QSet<QString> seen;
    for (const QJsonObject& top : _top) {
        const QString id = idOf(top);
        if (excluded.contains(id) || seen.contains(id))
            continue;
        seen.insert(id);
        targets.append(top);
        _walk(id, excluded, seen, targets);
    }
    return targets;
}
