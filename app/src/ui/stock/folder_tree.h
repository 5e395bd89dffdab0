#pragma once
// An index over the flat folder list of a load: siblings in their order, display names in the
// chosen language, the chain of names down to a folder, the branch under a folder and the
// folders a moving folder may go to. Pure: it never changes the folder maps.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class FolderTree {
public:
    FolderTree() = default;
    explicit FolderTree(const QList<QJsonObject>& folders);

    // Show Kazakh names where a folder has one.
    bool kk = false;

    // None: the top level. Empty for an unknown parent.
    QList<QJsonObject> children(const std::optional<QString>& parentId) const;
    bool hasChildren(const QString& id) const;
    QString label(const QJsonObject& folder) const;
    QString name(const std::optional<QString>& id) const;
    QStringList path(const std::optional<QString>& id) const;
    // The id and every id below it; the id is in it even when no folder has it.
    QSet<QString> branch(const QString& id) const;
    // Where the moving folder may go, in display order; with none, every reachable folder.
    QList<QJsonObject> targetsFor(const std::optional<QString>& movingId) const;
    const QHash<QString, QJsonObject>& byId() const { return _byId; }
    std::optional<QJsonObject> folder(const std::optional<QString>& id) const;

private:
    void _walk(const QString& parent, const QSet<QString>& excluded, QSet<QString>& seen,
               QList<QJsonObject>& into) const;

    QHash<QString, QJsonObject> _byId;
    // Keyed by the parent id; the top level under a null key of its own.
    QHash<QString, QList<QJsonObject>> _children;
    QList<QJsonObject> _top;
};

// The parent id of a folder map, none for a top-level one.
std::optional<QString> folderParent(const QJsonObject& folder);
