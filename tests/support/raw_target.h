#pragma once
// A request's target as it went out on the wire, percent-encoding kept: the tables of server
// calls compare paths and queries to the letter.

#include "fake_server.h"

#include <QString>

namespace requestlog {

// The path without the query, the base cut off.
inline QString rawPath(const FakeRequest& r, const QString& base) {
    const qsizetype mark = r.rawTarget.indexOf('?');
    return QString::fromLatin1(mark < 0 ? r.rawTarget : r.rawTarget.left(mark)).mid(base.size());
}

// The query after "?", or nothing.
inline QString rawQuery(const FakeRequest& r) {
    const qsizetype mark = r.rawTarget.indexOf('?');
    return mark < 0 ? QString() : QString::fromLatin1(r.rawTarget.mid(mark + 1));
}

} // namespace requestlog
