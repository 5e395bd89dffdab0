#pragma once
// Reading the signed-in user's rights: whether a set holds any of a few permission codes.

#include <QSet>
#include <QString>

#include <initializer_list>

inline bool holdsAny(const QSet<QString>& rights, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        if (rights.contains(QLatin1String(code)))
            return true;
    }
    return false;
}
