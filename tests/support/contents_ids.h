#pragma once
// The page ids of a section's table of contents, group by group, as tests compare them.

#include "ui/common/contents.h"

#include <QList>
#include <QStringList>

#include <vector>

inline QList<QStringList> contentsIds(const std::vector<ContentsGroup>& groups) {
    QList<QStringList> ids;
    for (const ContentsGroup& group : groups) {
        QStringList inGroup;
        for (const ContentsItem& item : group.items)
            inGroup.append(item.id);
        ids.append(inGroup);
    }
    return ids;
}
