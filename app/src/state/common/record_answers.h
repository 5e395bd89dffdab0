#pragma once
// A call's answer read once into its record, or each object of a list answer into one.

#include <QJsonObject>
#include <QList>

#include <QCoro/QCoroTask>

template <typename Record> QList<Record> recordsOf(const QList<QJsonObject>& objects) {
    QList<Record> records;
    records.reserve(objects.size());
    for (const QJsonObject& json : objects)
        records << Record::fromJson(json);
    return records;
}

template <typename Record> QCoro::Task<Record> answerRecord(QCoro::Task<QJsonObject> call) {
    const QJsonObject answer = co_await std::move(call);
    co_return Record::fromJson(answer);
}

template <typename Record> QCoro::Task<QList<Record>> answerRecords(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> answer = co_await std::move(call);
    co_return recordsOf<Record>(answer);
}

// Each record of a call's list as the narrower record a screen keeps (Record::of).
template <typename Record, typename From> QCoro::Task<QList<Record>> answerAs(QCoro::Task<QList<From>> call) {
    const QList<From> answer = co_await std::move(call);
    QList<Record> records;
    records.reserve(answer.size());
    for (const From& each : answer)
        records << Record::of(each);
    co_return records;
}
