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
