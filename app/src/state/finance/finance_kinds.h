#pragma once
// Kinds of members that money records share (see state/common/record_fields.h): the till's
// times, amounts that must hold as money, and the counts and marks their answers carry.

#include "format/json_number.h"
#include "state/common/lazy_rows.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/loose_money.h"
#include "state/common/record_fields.h"
#include "state/finance/till_shift_records.h"

#include <QJsonArray>
#include <QVariant>

#include <algorithm>
#include <limits>

// A server time as tillMoment reads it; written back as it stands (UTC with "Z", a local time
// without an offset), so it reads again to the same time.
struct TillMoment : KindOf<std::optional<QDateTime>, true> {
    static Value read(const QJsonValue& value) { return tillMoment(value); }
    static QJsonValue write(const Value& at) {
        return at ? QJsonValue(at->toString(Qt::ISODateWithMs)) : QJsonValue();
    }
};

// An amount as looseMoney reads it; none for what is no amount.
struct LooseAmount : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return looseMoney(value); }
};

// True unless the server says false.
struct OrTrue : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return !(value.isBool() && !value.toBool()); }
};

// Only a JSON false: a mark read beside the truth value under the same key, never written back.
struct JsonFalse : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return value == QJsonValue(false); }
};

// Present as a text or a number: a mark read beside the member under the same key.
struct TextGiven : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return looseOptText(value).has_value(); }
};

// Any member as looseShown gives it; none for null or absent.
struct LooseOptShown : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return looseShown(value); }
};

// The same, "" for none.
struct ShownOrEmpty : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return looseShown(value).value_or(QString()); }
};

// A whole number held within 0 and int; 0 for anything else.
struct ClampedCount : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        const std::optional<qint64> whole = jsonInteger(value);
        return whole ? int(std::clamp<qint64>(*whole, 0, std::numeric_limits<int>::max())) : 0;
    }
};

// A whole number clamped to int; 0 for anything else.
struct ClampedInt : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(jsonInteger(value).value_or(0)); }
};

// A whole number from Lowest to Highest; none for anything else.
template <int Lowest = std::numeric_limits<int>::min(), int Highest = std::numeric_limits<int>::max()>
struct WholeWithin : KindOf<std::optional<int>, true> {
    static std::optional<int> read(const QJsonValue& value) {
        const std::optional<qint64> n = jsonInteger(value);
        return n && *n >= Lowest && *n <= Highest ? std::optional<int>(int(*n)) : std::nullopt;
    }
};

// A whole number from 0 within int; none for anything else.
using IntWithin = WholeWithin<0>;

// Each entry of a list as a text or a number's digits; "" for any other entry.
struct EntryTextsOrDigits : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) {
        QStringList out;
        for (const QJsonValue& entry : list.toArray())
            out << looseOptText(entry).value_or(QString());
        return out;
    }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

// A record whose reader ends with a step of its own once its table is read, `finish(record,
// json)`: RECORD_TABLE_AND(MoneyRevision, pairSnapshots, FIELD(...), ...).
#define RECORD_TABLE_AND(Record, finish, ...)                                                                \
    template <> struct RecordMembers<Record> {                                                               \
        using R = Record;                                                                                    \
        static constexpr auto list = std::tuple{__VA_ARGS__};                                                \
    };                                                                                                       \
    Record Record::fromJson(const QJsonObject& json) {                                                       \
        Record out = tableRead<Record>(json);                                                                \
        finish(out, json);                                                                                   \
        return out;                                                                                          \
    }                                                                                                        \
    const RecordInfo<Record>& Record::recordFields() {                                                       \
        static const RecordInfo<Record> info = [] {                                                          \
            RecordInfo<Record> table = recordInfo<Record>();                                                 \
            table.read = &Record::fromJson;                                                                  \
            return table;                                                                                    \
        }();                                                                                                 \
        return info;                                                                                         \
    }

// The texts and numbers of a list; other entries are left out.
struct TextEntries : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) {
        QStringList out;
        for (const QJsonValue& entry : list.toArray())
            if (const std::optional<QString> text = looseOptText(entry))
                out << *text;
        return out;
    }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

// A value's text form as a variant gives it: a number as its digits, null or absent as "".
struct ValueText : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return value.toVariant().toString(); }
};

// A nested record present only when it is an object with members.
template <class R> struct NonEmptyNested : KindOf<std::optional<R>, true> {
    using Value = std::optional<R>;
    static Value read(const QJsonValue& value) {
        const QJsonObject json = value.toObject();
        return json.isEmpty() ? std::nullopt : Value(R::fromJson(json));
    }
    static QJsonValue write(const Value& record) { return LooseOptNested<R>::write(record); }
    static bool kept(const Value& a, const Value& b) { return LooseOptNested<R>::kept(a, b); }
};

