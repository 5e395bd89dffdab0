#pragma once
// What a record's member table tells the rest of the program (state/common/record_fields.h):
// its reader, its writer and, member by member, the wire key, whether it is written back and
// how two records compare on it. A record's header declares them with `RECORD_FIELDS(R)`.

#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>

template <class R> struct RecordMemberInfo {
    QLatin1StringView key;
    bool written = true;
    bool (*same)(const R&, const R&) = nullptr;
    // Equal on what writing keeps: nested records compare on their written members only.
    bool (*kept)(const R&, const R&) = nullptr;
};

template <class R> struct RecordInfo {
    R (*read)(const QJsonObject&) = nullptr;
    QJsonObject (*write)(const R&) = nullptr;
    QList<RecordMemberInfo<R>> members;
};

// The body of a record in its table's order (key order is not significant to the server).
template <class R> QJsonObject recordBody(const R& record) {
    return R::recordFields().write(record);
}

// Equal on every member its table declares.
template <class R> bool sameRecord(const R& a, const R& b) {
    for (const RecordMemberInfo<R>& member : R::recordFields().members)
        if (!member.same(a, b))
            return false;
    return true;
}

// Equal on every member its table writes back, as a record and the one read from its body are.
template <class R> bool sameWritten(const R& a, const R& b) {
    for (const RecordMemberInfo<R>& member : R::recordFields().members)
        if (member.written && !member.kept(a, b))
            return false;
    return true;
}

// The reader and the table of a record declared by a member table.
#define RECORD_FIELDS(R)                                                                                     \
    static R fromJson(const QJsonObject& json);                                                              \
    static const RecordInfo<R>& recordFields();
