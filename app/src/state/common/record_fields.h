#pragma once
// A record said once: a table of its members (wire key, member, kind, how a missing key reads,
// whether it is written back) from which its reader, its writer and its comparison come.
//
//   RECORD_TABLE(Courier,
//                FIELD(userId, Id),
//                member<&R::checkInAt, Instant>("shift.checkInAt"),
//                FIELD(activeDeliveries, Whole).orDefault())
//
// A strict kind sees only a present, non-null value and refuses another type with the member's
// path in its ModelReadError; a missing key is an error unless the member is optional or kept at
// its default. A loose kind (`loose`) sees whatever is there, absent included, and never throws.
// A dotted key reads a member of a nested object ("shift.checkInAt"); an empty key hands the
// record's whole object to a kind that makes one member of several keys (read only, or a
// record of its own whose body merges into this one's).

#include "state/common/code_list.h"
#include "state/common/model_reader.h"
#include "state/common/record_info.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>

// What a JSON value is, as the read errors name it ("a text", "null", ...).
QString jsonKindName(const QJsonValue& value);

// The members of one record, specialized beside its reader.
template <class R> struct RecordMembers;

namespace record_fields {

template <class T> struct MemberOf;
template <class R, class M> struct MemberOf<M R::*> {
    using Record = R;
    using Type = M;
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class Kind, class = void> struct HasKept : std::false_type {};
template <class Kind> struct HasKept<Kind, std::void_t<decltype(&Kind::kept)>> : std::true_type {};

// Two values of a kind equal on what writing keeps; == unless the kind says otherwise.
template <class Kind, class V> bool keptValue(const V& a, const V& b) {
    if constexpr (IsOptional<V>::value && !IsOptional<typename Kind::Value>::value)
        return a.has_value() == b.has_value() && (!a || keptValue<Kind>(*a, *b));
    else if constexpr (HasKept<Kind>::value)
        return Kind::kept(a, b);
    else
        return a == b;
}

[[noreturn]] void fail(const QString& problem);
[[noreturn]] void failAt(QLatin1StringView path, const QString& problem);
// Throws a member's read error again with the member's key before its path.
[[noreturn]] void failWithin(const ModelReadError& error, QLatin1StringView key);
bool given(const QJsonValue& value);
// A member's value under its key. A dotted key reads through nested objects: strict, an object
// on the way that is absent reads as absent and another type fails at its path; loose, anything
// but an object on the way reads as absent. The empty key gives the whole object.
// Out of line with `put`, so that each member's reader and writer keep only what its kind
// needs: inline, these lines were some 17 % of the code of a unit of records.
QJsonValue lookUp(const QJsonObject& json, QLatin1StringView key, qsizetype dot, bool loose);
// Puts a member's written value under its key: nothing for none (undefined or null), the
// members of an object written under the empty key given back to the record's own object, a
// dotted key merged into the objects already written on the way.
void put(QJsonObject& out, QLatin1StringView key, qsizetype dot, const QJsonValue& value);

} // namespace record_fields

// ---- Kinds of members ---------------------------------------------------------------------------

// What every kind has: the C++ value it reads, whether it reads loosely, and a plain writer.
template <class V, bool Loose = false> struct KindOf {
    using Value = V;
    static constexpr bool loose = Loose;
    static QJsonValue write(const V& value) {
        if constexpr (record_fields::IsOptional<V>::value)
            return value ? QJsonValue(*value) : QJsonValue();
        else
            return QJsonValue(value);
    }
};

// A text.
struct Text : KindOf<QString> {
    static QString read(const QJsonValue& value);
};

// An id or key: a text the calls need.
using Id = Text;

// An amount or quantity as exact decimal text; a JSON number by its shortest exact digits.
struct Decimal : KindOf<QString> {
    static QString read(const QJsonValue& value);
};

// A JSON integer; a real number with no fraction counts as one.
struct Whole : KindOf<qint64> {
    static qint64 read(const QJsonValue& value);
};

// Any JSON number, its fraction dropped toward zero, held at the ends of the 64-bit range.
struct Number : KindOf<qint64> {
    static qint64 read(const QJsonValue& value);
};

// A JSON integer within int.
struct SmallWhole : KindOf<int> {
    static int read(const QJsonValue& value);
};

struct Truth : KindOf<bool> {
    static bool read(const QJsonValue& value);
};

// A server date-time in local time; written back as UTC.
struct Instant : KindOf<QDateTime> {
    static QDateTime read(const QJsonValue& value);
    static QJsonValue write(const QDateTime& at);
};

// A list of texts; an entry of another type fails at its index.
struct Texts : KindOf<QStringList> {
    static QStringList read(const QJsonValue& value);
    static QJsonValue write(const QStringList& texts);
};

// A nested record read by its own table.
template <class R> struct Nested : KindOf<R> {
    static R read(const QJsonValue& value) {
        if (!value.isObject())
            record_fields::fail(QStringLiteral("must be an object, not ") + jsonKindName(value));
        return R::fromJson(value.toObject());
    }
    static QJsonValue write(const R& record) { return R::recordFields().write(record); }
    static bool kept(const R& a, const R& b) { return sameWritten(a, b); }
};

// A list whose entries are each read by a kind; an entry's error names its index.
template <class Kind> struct ListOf {
    using Value = QList<typename Kind::Value>;
    static constexpr bool loose = false;
    static Value read(const QJsonValue& value) {
        if (!value.isArray())
            record_fields::fail(QStringLiteral("must be a list, not ") + jsonKindName(value));
        const QJsonArray array = value.toArray();
        Value out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i)
            out.append(JsonFields::within(QStringLiteral("[%1]").arg(i), [&] { return entry(array.at(i)); }));
        return out;
    }
    static QJsonValue write(const Value& list) {
        QJsonArray out;
        for (const auto& entry : list)
            out.append(Kind::write(entry));
        return out;
    }
    static bool kept(const Value& a, const Value& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!record_fields::keptValue<Kind>(a.at(i), b.at(i)))
                return false;
        return true;
    }

private:
    static typename Kind::Value entry(const QJsonValue& value) {
        if constexpr (std::is_same_v<Kind, Nested<typename Kind::Value>>)
            if (!value.isObject())
                record_fields::fail(QStringLiteral("must be an object"));
        return Kind::read(value);
    }
};

template <class R> using Records = ListOf<Nested<R>>;

// A code of an enum by its code list; a code the list does not know fails.
template <class E, const CodeList<E>& Codes> struct Word : KindOf<E> {
    static E read(const QJsonValue& value) {
        const QString text = Text::read(value);
        if (const std::optional<E> code = Codes.valueOf(text))
            return *code;
        record_fields::fail(QStringLiteral("is no known code: ") + text);
    }
    static QJsonValue write(E code) {
        const QString text = Codes.codeOf(code);
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    }
};

// ---- Loose kinds: another type reads as absent ---------------------------------------------------

// A text only; "" for anything else.
struct LooseString : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return value.isString() ? value.toString() : QString(); }
};

// A text only; none for anything else.
struct LooseOptString : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        return value.isString() ? Value(value.toString()) : std::nullopt;
    }
};

// A text, or a number's shortest digits; none for anything else.
struct LooseOptText : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value);
};

// The same, "" for none.
struct LooseText : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return LooseOptText::read(value).value_or(QString()); }
};

// An id or a number as text: a text, a whole number's digits; "" for anything else.
struct LooseKey : KindOf<QString, true> {
    static QString read(const QJsonValue& value);
};

// The same, none for anything else.
struct LooseOptKey : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value);
};

// A JSON integer; none for anything else.
struct LooseWhole : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value);
};

// A whole number as the server wrote it, or a real one a double holds exactly; none else.
struct LooseSafeWhole : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value);
};

// A JSON integer; 0 for anything else.
struct LooseCount : KindOf<qint64, true> {
    static qint64 read(const QJsonValue& value) { return LooseWhole::read(value).value_or(0); }
};

// True only for a JSON true.
struct LooseTrue : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return value.isBool() && value.toBool(); }
};

// An instant of the server's shape or another ISO 8601 form; none for anything else.
struct LooseInstant : KindOf<std::optional<QDateTime>, true> {
    static Value read(const QJsonValue& value);
    static QJsonValue write(const Value& at) { return at ? Instant::write(*at) : QJsonValue(); }
};

// On unless the server says false outright: anything but a JSON false reads as true.
struct LooseNotFalse : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return value != QJsonValue(false); }
};

// A number's shortest digits; none for anything else, a text included. Written back as a number.
struct LooseNumberText : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value);
    static QJsonValue write(const Value& text) { return text ? QJsonValue(text->toDouble()) : QJsonValue(); }
};

// Present and not null, whatever its type: a mark the record keeps, never written back.
struct Given : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return record_fields::given(value); }
    static QJsonValue write(bool b) { return b ? QJsonValue(true) : QJsonValue(); }
};

// The record's own object, kept whole (under the empty key).
struct WholeObject : KindOf<QJsonObject, true> {
    static QJsonObject read(const QJsonValue& json) { return json.toObject(); }
};

// The texts of a list, other entries left out.
struct LooseTexts : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& value);
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

// A value of any JSON kind, as it came and written back so; undefined when absent.
struct AnyValue : KindOf<QJsonValue, true> {
    static QJsonValue read(const QJsonValue& value) { return value; }
    static QJsonValue write(const QJsonValue& value) { return value; }
};

// A list as texts, an entry that is no text as ""; none unless it is a list.
struct TextsOrBlanks : KindOf<std::optional<QStringList>, true> {
    static Value read(const QJsonValue& value);
    static QJsonValue write(const Value& texts) { return texts ? Texts::write(*texts) : QJsonValue(); }
};

// A truth value; none for anything else.
struct LooseOptTruth : KindOf<std::optional<bool>, true> {
    static Value read(const QJsonValue& value) {
        return value.isBool() ? Value(value.toBool()) : std::nullopt;
    }
};

// A loose optional text that is none when it is empty too.
template <class Kind> struct Filled : KindOf<std::optional<QString>, true> {
    static std::optional<QString> read(const QJsonValue& value) {
        std::optional<QString> text = Kind::read(value);
        return text && !text->isEmpty() ? text : std::nullopt;
    }
};

// A loose optional value whose none reads as the value's empty or zero one.
template <class Kind> struct OrEmpty : KindOf<typename Kind::Value::value_type, true> {
    static typename Kind::Value::value_type read(const QJsonValue& value) {
        return Kind::read(value).value_or(typename Kind::Value::value_type{});
    }
};

// A nested record read loosely: anything but an object reads as an empty one.
template <class R> struct LooseNested : KindOf<R, true> {
    static R read(const QJsonValue& value) { return R::fromJson(value.toObject()); }
    static QJsonValue write(const R& record) { return R::recordFields().write(record); }
    static bool kept(const R& a, const R& b) { return sameWritten(a, b); }
};

// A nested record present only when it is an object.
template <class R> struct LooseOptNested : KindOf<std::optional<R>, true> {
    using Value = std::optional<R>;
    static Value read(const QJsonValue& value) {
        return value.isObject() ? Value(R::fromJson(value.toObject())) : std::nullopt;
    }
    static QJsonValue write(const Value& record) {
        return record ? R::recordFields().write(*record) : QJsonValue();
    }
    static bool kept(const Value& a, const Value& b) {
        return a.has_value() == b.has_value() && (!a || sameWritten(*a, *b));
    }
};

// A nested record present only when it is an object with members.
template <class R> struct LooseFilledNested : LooseOptNested<R> {
    using Value = std::optional<R>;
    static Value read(const QJsonValue& value) {
        const QJsonObject object = value.toObject();
        return object.isEmpty() ? std::nullopt : Value(R::fromJson(object));
    }
};

// Each entry of a list read by a loose kind: every entry (`LooseList`) or only its objects
// (`LooseObjects`); anything but a list is an empty one.
template <class Kind, bool objectsOnly> struct LooseListOf : KindOf<QList<typename Kind::Value>, true> {
    using Value = QList<typename Kind::Value>;
    static Value read(const QJsonValue& value) {
        const QJsonArray array = value.toArray();
        Value out;
        out.reserve(array.size());
        for (const QJsonValue& entry : array)
            if (!objectsOnly || entry.isObject())
                out.append(Kind::read(entry));
        return out;
    }
    static QJsonValue write(const Value& list) { return ListOf<Kind>::write(list); }
    static bool kept(const Value& a, const Value& b) { return ListOf<Kind>::kept(a, b); }
};
template <class R> using LooseList = LooseListOf<LooseNested<R>, false>;
template <class R> using LooseObjects = LooseListOf<LooseNested<R>, true>;

// ---- One member ----------------------------------------------------------------------------------

template <auto Pointer, class Kind> struct Member {
    using Record = typename record_fields::MemberOf<decltype(Pointer)>::Record;
    using Type = typename record_fields::MemberOf<decltype(Pointer)>::Type;
    static constexpr bool optional = !std::is_same_v<Type, typename Kind::Value>;
    static_assert(!optional || std::is_same_v<Type, std::optional<typename Kind::Value>>,
                  "a member holds its kind's value or an optional of it");

    // The wire key's letters are kept in the member rather than pointed to: a table of pointers
    // is written afresh by the loader at every start (some 200 KB over the program's records).
    static constexpr qsizetype kKeyRoom = 40;
    char letters[kKeyRoom] = {};
    qsizetype length = 0;
    qsizetype dot = -1;
    bool written = true;
    // A missing key keeps the member's default, or takes the fallback text.
    bool keep = false;
    const char* fallback = nullptr;

    // Absent or null keeps the record's own default instead of failing.
    constexpr Member orDefault() const {
        Member m = *this;
        m.keep = true;
        return m;
    }
    // Absent or null reads as this text.
    constexpr Member orElse(const char* text) const {
        Member m = *this;
        m.keep = true;
        m.fallback = text;
        return m;
    }
    // Read only: derived by the reader, never sent back.
    constexpr Member readOnly() const {
        Member m = *this;
        m.written = false;
        return m;
    }

    constexpr QLatin1StringView wireKey() const { return QLatin1StringView(letters, length); }

    void read(const QJsonObject& json, Record& out) const {
        const QLatin1StringView key = wireKey();
        const QJsonValue value = record_fields::lookUp(json, key, dot, Kind::loose);
        if constexpr (Kind::loose) {
            if constexpr (optional) {
                if (record_fields::given(value))
                    out.*Pointer = Kind::read(value);
            } else {
                out.*Pointer = Kind::read(value);
            }
        } else {
            if (value.isUndefined() || value.isNull()) {
                if constexpr (!optional) {
                    if (!keep)
                        record_fields::failAt(key, QStringLiteral("is missing"));
                    if constexpr (std::is_same_v<Type, QString>)
                        if (fallback)
                            out.*Pointer = QString::fromLatin1(fallback);
                }
                return;
            }
            try {
                out.*Pointer = Kind::read(value);
            } catch (const ModelReadError& error) {
                record_fields::failWithin(error, key);
            }
        }
    }

    void write(const Record& in, QJsonObject& out) const {
        if (!written)
            return;
        if constexpr (optional && !Kind::loose) {
            if (in.*Pointer)
                record_fields::put(out, wireKey(), dot, Kind::write(*(in.*Pointer)));
        } else if constexpr (optional) {
            if (in.*Pointer)
                record_fields::put(out, wireKey(), dot, Kind::write(typename Kind::Value(*(in.*Pointer))));
        } else {
            record_fields::put(out, wireKey(), dot, Kind::write(in.*Pointer));
        }
    }

    static bool same(const Record& a, const Record& b) { return a.*Pointer == b.*Pointer; }
    static bool kept(const Record& a, const Record& b) {
        return record_fields::keptValue<Kind>(a.*Pointer, b.*Pointer);
    }
};

template <auto Pointer, class Kind> constexpr Member<Pointer, Kind> member(const char* key) {
    Member<Pointer, Kind> m;
    for (qsizetype i = 0; key[i]; ++i) {
        if (i + 1 >= m.kKeyRoom)
            throw "a wire key longer than a member's room for it";
        m.letters[i] = key[i];
        m.length = i + 1;
        if (key[i] == '.' && m.dot < 0)
            m.dot = i;
    }
    return m;
}

// ---- Reader, writer, comparison -------------------------------------------------------------------

template <class R> R tableRead(const QJsonObject& json) {
    R out{};
    std::apply([&](const auto&... members) { (members.read(json, out), ...); }, RecordMembers<R>::list);
    return out;
}

template <class R> QJsonObject tableWrite(const R& record) {
    QJsonObject out;
    std::apply([&](const auto&... members) { (members.write(record, out), ...); }, RecordMembers<R>::list);
    return out;
}

template <class R> RecordInfo<R> recordInfo() {
    RecordInfo<R> info{.read = &tableRead<R>, .write = &tableWrite<R>, .members = {}};
    // Filled in one go from an array: an append a member was most of this function's code.
    std::apply(
        [&](const auto&... members) {
            const RecordMemberInfo<R> all[] = {
                RecordMemberInfo<R>{.key = members.wireKey(),
                                    .written = members.written,
                                    .same = &std::remove_cvref_t<decltype(members)>::same,
                                    .kept = &std::remove_cvref_t<decltype(members)>::kept}...};
            info.members = QList<RecordMemberInfo<R>>(std::begin(all), std::end(all));
        },
        RecordMembers<R>::list);
    return info;
}

// A record's member table with its reader and its table: RECORD_TABLE(Courier, FIELD(userId, Id), ...).
#define RECORD_TABLE(Record, ...)                                                                            \
    template <> struct RecordMembers<Record> {                                                               \
        using R = Record;                                                                                    \
        static constexpr auto list = std::tuple{__VA_ARGS__};                                                \
    };                                                                                                       \
    RECORD_FIELDS_DEFINE(Record)
// A member whose wire key is its own name; `member<&R::x, Kind>("key")` for another key.
#define FIELD(name, ...) member<&R::name, __VA_ARGS__>(#name)

// The reader and the table of a record whose members are declared above it.
#define RECORD_FIELDS_DEFINE(R)                                                                              \
    R R::fromJson(const QJsonObject& json) {                                                                 \
        return tableRead<R>(json);                                                                           \
    }                                                                                                        \
    const RecordInfo<R>& R::recordFields() {                                                                 \
        static const RecordInfo<R> info = recordInfo<R>();                                                   \
        return info;                                                                                         \
    }
