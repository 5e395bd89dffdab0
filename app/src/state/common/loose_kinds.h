#pragma once
// Loose member kinds several areas' records share, beside those of record_fields.h.

#include "api/api_exception.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QDate>

// A count as shown: a number's whole digits or a text as it came; none for anything else.
struct LooseShownCount : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return looseCount(value); }
};

// An id sent as a text or a whole number, kept as text; anything else fails.
struct TextOrWhole : KindOf<QString> {
    static QString read(const QJsonValue& value) {
        return value.isString() ? value.toString() : QString::number(Whole::read(value));
    }
};

// A count: a number's whole part, held at the ends of the 64-bit range; 0 for anything else.
struct Tally : KindOf<qint64, true> {
    static qint64 read(const QJsonValue& value) {
        return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
    }
};

// The same, none for anything else.
struct OptTally : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) {
        return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
    }
};

// A number of another kind than whole; none for anything else.
struct LooseReal : KindOf<std::optional<double>, true> {
    static Value read(const QJsonValue& value) {
        return value.isDouble() ? Value(value.toDouble()) : Value();
    }
};

// A day of an ISO date text; none for anything else.
struct LooseDay : KindOf<std::optional<QDate>, true> {
    static Value read(const QJsonValue& value) {
        const QDate day = value.isString() ? QDate::fromString(value.toString(), Qt::ISODate) : QDate();
        return day.isValid() ? Value(day) : std::nullopt;
    }
    static QJsonValue write(const Value& day) {
        return day ? QJsonValue(day->toString(Qt::ISODate)) : QJsonValue();
    }
};

// Any member present as the text a variant gives it; none for null or absent.
struct LooseShown : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return looseShown(value); }
};

// Each entry of a list as its text, "" for an entry of another type.
struct EntryTexts : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) {
        QStringList texts;
        for (const QJsonValue& entry : list.toArray())
            texts << entry.toString();
        return texts;
    }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

// Whether the key is there at all, null included.
struct Present : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return !value.isUndefined(); }
};

// The value as it came whenever the key is there, null included; sent back as it came.
struct KeptValue : KindOf<std::optional<QJsonValue>, true> {
    static Value read(const QJsonValue& value) { return value.isUndefined() ? Value() : Value(value); }
    static QJsonValue write(const Value& value) { return value.value_or(QJsonValue()); }
};

// A whole number within int as the server wrote it; 0 for anything else.
struct IntCount : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(looseWhole(value).value_or(0)); }
};

// The record's text "id"; FormatException naming what the record is when it has none.
template <const char* What> struct RecordIdOf : KindOf<QString, true> {
    static QString read(const QJsonValue& id) {
        if (!id.isString())
            throw FormatException(QString::fromLatin1(What) + QStringLiteral(": no id"));
        return id.toString();
    }
};

// The texts of a list, other entries left out; anything but a list fails.
struct ListTexts : KindOf<QStringList> {
    static QStringList read(const QJsonValue& value) {
        if (!value.isArray())
            record_fields::fail(QStringLiteral("must be a list, not ") + jsonKindName(value));
        return looseTexts(value);
    }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};
