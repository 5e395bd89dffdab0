#pragma once
// What the record reader targets share: the input as JSON values, the read errors a reader may
// end with, and the check that a record written back reads again as the same text.
//
// An input is one byte that picks the reader and then JSON text read as the elements of a list,
// so a reader of a value also meets a bare text or number, and one of several objects takes them
// in order.

#include "fuzz_checks.h"

#include "api/api_exception.h"
#include "format/display_forms.h"
#include "state/common/model_reader.h"
#include "state/reports/pivot_setup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

struct ReaderInput {
    QJsonArray values;

    QJsonValue value(qsizetype i = 0) const { return values.at(i); }
    QJsonObject object(qsizetype i = 0) const { return values.at(i).toObject(); }
    QList<QJsonObject> objects() const {
        QList<QJsonObject> out;
        for (const QJsonValue& v : values)
            out.append(v.toObject());
        return out;
    }
};

struct RecordReader {
    const char* name;
    void (*read)(const ReaderInput&);
};

inline QString fuzzJsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// A record with a writer, written and read again, writes the same text: the writer keeps what
// the reader took. The written form must read without an error.
template <class Record, class Read> void readsBack(const Record& record, Read read) {
    if constexpr (IsOptional<Record>::value) {
        if (record)
            readsBack(*record, read);
    } else if constexpr (requires { record.toJson(); }) {
        const QJsonObject written = record.toJson();
        try {
            const auto again = read(written);
            if constexpr (IsOptional<std::decay_t<decltype(again)>>::value) {
                fuzzCheck(again.has_value(), "a written record reads again", fuzzJsonText(written));
                fuzzCheck(QJsonObject(again->toJson()) == written, "a written record reads again the same",
                          fuzzJsonText(written) + QStringLiteral(" -> ") + fuzzJsonText(again->toJson()));
            } else {
                fuzzCheck(QJsonObject(again.toJson()) == written, "a written record reads again the same",
                          fuzzJsonText(written) + QStringLiteral(" -> ") + fuzzJsonText(again.toJson()));
            }
        } catch (const ModelReadError& error) {
            fuzzBroken("a written record reads again", fuzzJsonText(written) + QStringLiteral(": ") +
                                                           error.path() + QStringLiteral(" ") +
                                                           error.problem());
        }
    }
}

template <class Record, class Arg> Arg argumentOf(Record (*)(Arg));

// A record reader of one object or value, with its writer where it has one.
template <auto Read> void readRecord(const ReaderInput& in) {
    using Arg = std::decay_t<decltype(argumentOf(Read))>;
    if constexpr (std::is_same_v<Arg, QJsonValue>)
        readsBack(Read(in.value()), [](const QJsonObject& o) { return Read(o); });
    else
        readsBack(Read(in.object()), [](const QJsonObject& o) { return Read(o); });
}

// Runs the reader the first byte picks; it reads, or fails with one of the state layer's read
// errors, each saying what is wrong.
inline int fuzzRecordReaders(const std::vector<RecordReader>& readers, const uint8_t* data, size_t size) {
    if (size < 1 || readers.empty())
        return 0;
    const RecordReader& reader = readers[data[0] % readers.size()];
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray("[") + fuzzBytes(data + 1, size - 1) + QByteArray("]"));
    if (!document.isArray())
        return 0;
    const ReaderInput input{document.array()};
    const QString who = QString::fromLatin1(reader.name);
    try {
        reader.read(input);
    } catch (const ModelReadError& error) {
        fuzzCheck(!error.problem().isEmpty(), "a read error says what is wrong",
                  who + QStringLiteral(": ") + error.path());
    } catch (const FormatException& error) {
        fuzzCheck(!error.message.isEmpty(), "a format error says what is wrong", who);
    } catch (const DecimalFormatError& error) {
        fuzzCheck(*error.what() != 0, "a decimal error says what is wrong", who);
    } catch (const PivotSetupError& error) {
        fuzzCheck(*error.what() != 0, "a pivot setup error says what is wrong", who);
    } catch (const std::runtime_error& error) {
        // The pivot values and recent places readers document a plain runtime_error.
        fuzzCheck(typeid(error) == typeid(std::runtime_error), "only the documented read errors escape",
                  who + QStringLiteral(": ") + QString::fromUtf8(typeid(error).name()) + QStringLiteral(" ") +
                      QString::fromUtf8(error.what()));
        fuzzCheck(*error.what() != 0, "a read error says what is wrong", who);
    }
    return 0;
}
