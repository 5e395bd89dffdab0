#pragma once
// A member kind (state/common/record_fields.h) for an answer's rows kept as their objects and read
// when first asked for (a JsonRows of a record with a member table); each written back by its table.

#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

template <class Rows> struct LazyRows : KindOf<Rows, true> {
    static Rows read(const QJsonValue& value) { return Rows(value.toArray()); }
    static QJsonValue write(const Rows& rows) {
        QJsonArray out;
        for (qsizetype i = 0; i < rows.size(); ++i)
            out.append(recordBody(rows.at(i)));
        return out;
    }
    static bool kept(const Rows& a, const Rows& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!sameWritten(a.at(i), b.at(i)))
                return false;
        return true;
    }
};
