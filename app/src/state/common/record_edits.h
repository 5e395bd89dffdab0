#pragma once
// What an edit of a record changed, read from its member table (state/common/record_info.h).

#include "state/common/record_info.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The wire keys of the members written back on which two records differ, in the table's order.
template <class R> QStringList differingKeys(const R& given, const R& edited) {
    QStringList keys;
    for (const RecordMemberInfo<R>& member : R::recordFields().members)
        if (member.written && !member.kept(given, edited))
            keys.append(QString(member.key));
    return keys;
}

// Those members with the values the edited record writes for them, in the table's order: the
// changes a sheet hands back to be sent.
template <class R> QList<QPair<QString, QJsonValue>> changedMembers(const R& given, const R& edited) {
    const QJsonObject written = recordBody(edited);
    QList<QPair<QString, QJsonValue>> out;
    for (const QString& key : differingKeys(given, edited))
        out.append({key, written.value(key)});
    return out;
}

// The body of a partial update: those members with the edited record's values. A member the edit
// cleared (its kind writes nothing for the new value) goes as null, which clears it on the server.
template <class R> QJsonObject changedBody(const R& given, const R& edited) {
    QJsonObject body;
    for (const auto& [key, value] : changedMembers(given, edited))
        body.insert(key, value.isUndefined() ? QJsonValue(QJsonValue::Null) : value);
    return body;
}
