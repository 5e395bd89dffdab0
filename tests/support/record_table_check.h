#pragma once
// A record's member table held against objects the server sends (the stand-in's samples): every
// key of the table occurs in some sample (a misspelled key never does), every sample reads, and
// what is written back reads again to the same record, with every written member kept.

#include "state/common/model_reader.h"
#include "state/common/record_info.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The value under a dotted key, undefined where an object on the way is missing.
inline QJsonValue recordSampleValue(const QJsonObject& json, QLatin1StringView key) {
    QJsonObject holder = json;
    qsizetype from = 0;
    for (qsizetype dot = key.indexOf(u'.'); dot >= 0; dot = key.indexOf(u'.', from)) {
        const QJsonValue step = holder.value(key.sliced(from, dot - from));
        if (!step.isObject())
            return QJsonValue(QJsonValue::Undefined);
        holder = step.toObject();
        from = dot + 1;
    }
    return holder.value(key.sliced(from));
}

// What is wrong with the table of R against these samples; empty when nothing is.
template <class R> QStringList recordTableProblems(const QList<QJsonObject>& samples) {
    const RecordInfo<R>& info = R::recordFields();
    QStringList problems;
    if (samples.isEmpty())
        return {QStringLiteral("no sample")};
    for (const RecordMemberInfo<R>& member : info.members) {
        if (member.key.isEmpty())
            continue;
        bool seen = false;
        for (const QJsonObject& sample : samples)
            seen = seen || !recordSampleValue(sample, member.key).isUndefined();
        if (!seen)
            problems << QStringLiteral("\"%1\" occurs in no sample").arg(member.key);
    }
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const QJsonObject& sample = samples.at(i);
        try {
            const R first = info.read(sample);
            const QJsonObject body = info.write(first);
            const R again = info.read(body);
            for (const RecordMemberInfo<R>& member : info.members) {
                if (!member.written)
                    continue;
                const QJsonValue sent = recordSampleValue(sample, member.key);
                if (!sent.isUndefined() && !sent.isNull() &&
                    recordSampleValue(body, member.key).isUndefined())
                    problems
                        << QStringLiteral("sample %1: \"%2\" is not written back").arg(i).arg(member.key);
                else if (!member.kept(first, again))
                    problems << QStringLiteral("sample %1: \"%2\" reads otherwise once written")
                                    .arg(i)
                                    .arg(member.key);
            }
        } catch (const ModelReadError& error) {
            problems << QStringLiteral("sample %1: %2").arg(i).arg(QString::fromStdString(error.what()));
        }
    }
    return problems;
}
