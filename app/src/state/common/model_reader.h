#pragma once
// Strict reading of the server answers that become typed records: a required key that is
// missing or of the wrong type fails the whole answer, and the error names where it was.

#include "api/api_exception.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// An answer of the wrong form, as any other: every catch of a malformed answer (the "unclear
// answer" text, a money write that may be booked, a list that skips an unreadable item) takes it.
class ModelReadError : public FormatException {
public:
    ModelReadError(const QString& path, const QString& problem);

    // Where in the answer, as a key path such as cards[2].expectedAt.
    const QString& path() const { return _path; }
    const QString& problem() const { return _problem; }
    // The same error seen from the object that holds this one under the given key path.
    ModelReadError within(const QString& prefix) const;

private:
    QString _path;
    QString _problem;
};

// The fields of one JSON object, read by the reader conventions of the typed records.
// Optional keys may be absent or null; present keys must have their type.
class JsonFields {
public:
    explicit JsonFields(const QJsonObject& object, const QString& path = {});

    const QJsonObject& object() const { return _object; }
    bool has(const QString& key) const;

    QString text(const QString& key) const;
    std::optional<QString> optText(const QString& key) const;
    // A JSON integer; a real number with no fraction counts as one.
    qint64 integer(const QString& key) const;
    std::optional<qint64> optInteger(const QString& key) const;
    // Any JSON number, its fraction dropped toward zero.
    qint64 number(const QString& key) const;
    std::optional<qint64> optNumber(const QString& key) const;
    double real(const QString& key) const;
    bool truth(const QString& key) const;
    std::optional<bool> optTruth(const QString& key) const;
    // A money or decimal text; a JSON number is taken in its shortest exact digits.
    QString decimal(const QString& key) const;
    std::optional<QString> optDecimal(const QString& key) const;
    QDateTime dateTime(const QString& key) const;
    std::optional<QDateTime> optDateTime(const QString& key) const;
    QJsonObject jsonObject(const QString& key) const;
    std::optional<QJsonObject> optJsonObject(const QString& key) const;
    QJsonArray list(const QString& key) const;
    std::optional<QJsonArray> optList(const QString& key) const;

    // The fields of a nested object; paths of its errors start with this key.
    JsonFields fields(const QString& key) const;
    std::optional<JsonFields> optFields(const QString& key) const;

    // A nested object read by a record reader.
    template <class Read> auto record(const QString& key, Read read) const -> decltype(read(QJsonObject())) {
        const QJsonObject nested = jsonObject(key);
        return within(pathOf(key), [&] { return read(nested); });
    }
    template <class Read>
    auto optRecord(const QString& key, Read read) const -> std::optional<decltype(read(QJsonObject()))> {
        const std::optional<QJsonObject> nested = optJsonObject(key);
        if (!nested)
            return std::nullopt;
        return within(pathOf(key), [&] { return read(*nested); });
    }
    // A list of objects, each read by a record reader, in server order.
    template <class Read>
    auto records(const QString& key, Read read) const -> QList<decltype(read(QJsonObject()))> {
        return recordsOf(key, list(key), read);
    }
    template <class Read>
    auto optRecords(const QString& key, Read read) const -> QList<decltype(read(QJsonObject()))> {
        return recordsOf(key, optList(key).value_or(QJsonArray()), read);
    }

    QString pathOf(const QString& key) const;
    [[noreturn]] void fail(const QString& key, const QString& problem) const;

    // Runs a reader and puts the given path in front of the paths of its errors.
    template <class F> static auto within(const QString& path, F f) -> decltype(f()) {
        try {
            return f();
        } catch (const ModelReadError& error) {
            throw error.within(path);
        }
    }

private:
    template <class Read>
    auto recordsOf(const QString& key, const QJsonArray& array, Read read) const
        -> QList<decltype(read(QJsonObject()))> {
        QList<decltype(read(QJsonObject()))> out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = pathOf(key) + QStringLiteral("[%1]").arg(i);
            if (!array.at(i).isObject())
                throw ModelReadError(path, QStringLiteral("must be an object"));
            const QJsonObject element = array.at(i).toObject();
            out.append(within(path, [&] { return read(element); }));
        }
        return out;
    }
    QJsonValue present(const QString& key) const;

    QJsonObject _object;
    QString _path;
};
