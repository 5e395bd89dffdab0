/*
 * Turns journal JSON into records by way of tables that pair each member with a kind, a small type
 * whose static read makes the member from its JSON value and whose write, where there is one,
 * makes the JSON again. The kinds in the unnamed namespace cover the cases the shared loose kinds
 * do not, and the tables after them put both to use. JournalWords and JournalCount add
 * hand-written reading, the first for its roles and the second because one value fills three
 * members. JournalEntries stands apart: it keeps raw objects and runs JournalEntry::fromJson on
 * one only when that entry is first asked for.
 */
#include "state/control/journal_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// A before or after value shown as text: numbers by their digits, lists and objects as JSON.
struct ShownValue : KindOf<QString, true> {
    static QString read(const QJsonValue& value) {
        switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double:
            if (const std::optional<qint64> whole = jsonInteger(value))
                return QString::number(*whole);
            // The 'f' format never uses an exponent, and the shortest precision adds no noise
            // digits, so 0.1 shows as "0.1" and 1e-7 as "0.0000001".
            return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        case QJsonValue::Bool:
            return value.toBool() ? u"true"_s : u"false"_s;
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        // Null and undefined end here, so a change with no earlier value gets an empty `before`.
        default:
            return {};
        }
    }
};

// A count within int; 0 for anything but a number.
struct EntryCount : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(jsonWhole(value).value_or(0)); }
};

// Any number made whole; none for anything else.
struct AnyWhole : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) { return jsonWhole(value); }
};

// Present: true only for a JSON true, so a check never passes on an odd answer.
struct OkFlag : KindOf<std::optional<bool>, true> {
    static Value read(const QJsonValue& ok) {
        // Three outcomes: a value that given() turns down stays none, JSON true gives true, and
        // any other value gives false. The comparison is by type as well, so the text "true" and
        // the number 1 both count as false.
        return record_fields::given(ok) ? Value(ok == QJsonValue(true)) : std::nullopt;
    }
};

// Only a JSON true, written only when true.
struct OnlyTrue : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return LooseTrue::read(value); }
    // The null value is the sign to leave the member out, so false never reaches the body as
    // "errorsOnly": false.
    static QJsonValue write(bool on) { return on ? QJsonValue(true) : QJsonValue(); }
};

// A text, written only when it is not empty.
struct SearchText : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return LooseOptString::read(value); }
    // None and "" are written alike, yet they stay different in memory: two filters that differ
    // only in this compare as unequal although they send the same body.
    static QJsonValue write(const Value& q) { return q && !q->isEmpty() ? QJsonValue(*q) : QJsonValue(); }
};

// The codes of a list of codes.
struct CodesOnly : KindOf<QStringList, true> {
    // Each item adds one entry, even one that is no object, so the result is as long as the list
    // sent. A value that is no array gives an empty list.
    static QStringList read(const QJsonValue& list) {
        QStringList codes;
        for (const QJsonValue& item : list.toArray())
            codes << looseString(item.toObject(), "code"_L1);
        return codes;
    }
    // Wraps each code in an object again so that read() can take the result back: "A" becomes
    // {"code": "A"}. Other members of the original objects are not kept.
    static QJsonValue write(const QStringList& codes) {
        QJsonArray out;
        for (const QString& code : codes)
            out.append(QJsonObject{{u"code"_s, code}});
        return out;
    }
};

// Counts by the metric codes the server names; the program never sends them back.
struct Counts : KindOf<QHash<QString, JournalCount>, true> {
    static Value read(const QJsonValue& value) {
        Value counts;
        const QJsonObject object = value.toObject();
        // A key stays in the hash whatever its value is. For a null, fromJson gives the default
        // count, which is also what JournalActivityRow::count() returns for a metric that is not
        // there.
        for (auto it = object.begin(); it != object.end(); ++it)
            counts.insert(it.key(), JournalCount::fromJson(it.value()));
        return counts;
    }
    static QJsonValue write(const Value&) { return QJsonValue(); }
};

} // namespace

// In these tables FIELD takes the JSON key from the member's own name, so renaming a member also
// changes what is read and written. Where the two differ, member<>() spells the key, with a dot
// for a value one object deeper, as in "restaurant.name".
RECORD_TABLE(JournalCode, FIELD(code, LooseString), FIELD(name, LooseString))

RECORD_TABLE(JournalActor, FIELD(id, LooseOptKey), FIELD(name, LooseString))

RECORD_TABLE(JournalObjectRef, FIELD(type, LooseString), FIELD(id, LooseKey), FIELD(name, LooseString),
             FIELD(number, LooseString))

RECORD_TABLE(JournalDevice, FIELD(name, LooseOptString), FIELD(station, LooseOptString),
             FIELD(address, LooseOptString), FIELD(signedInAt, LooseOptString))

RECORD_TABLE(JournalChange, FIELD(name, ShownValue), FIELD(before, ShownValue), FIELD(after, ShownValue))

RECORD_TABLE(JournalEntry, FIELD(id, LooseKey), FIELD(source, LooseKey), FIELD(date, LooseString),
             FIELD(time, LooseString), FIELD(occurredAt, LooseOptString), FIELD(actor, LooseNested<JournalActor>),
             FIELD(roles, LooseTexts), member<&R::restaurantName, LooseOptString>("restaurant.name"),
             FIELD(section, LooseNested<JournalCode>), FIELD(eventType, LooseNested<JournalCode>),
             FIELD(result, LooseNested<JournalCode>), FIELD(origin, LooseNested<JournalCode>),
             FIELD(importance, LooseOptNested<JournalCode>), FIELD(description, LooseString),
             FIELD(reason, LooseString), FIELD(object, LooseNested<JournalObjectRef>),
             FIELD(device, LooseOptNested<JournalDevice>), FIELD(service, LooseString),
             FIELD(changes, LooseList<JournalChange>), FIELD(otherChanges, EntryCount), FIELD(related, EntryCount),
             FIELD(correlationId, LooseOptString), FIELD(orderId, LooseKey))

JournalEntries::JournalEntries(QList<QJsonObject> items) : _d(std::make_shared<Data>()) {
    // The slots are counted before the move, which empties `items`. The vector keeps this size for
    // good, so slot i always belongs to object i and references given out by at() are not moved by
    // later reads.
    _d->read.resize(size_t(items.size()));
    _d->items = std::move(items);
}

// The index must lie within 0 to size() - 1; a default-made list has no data block and so no valid
// index. Although const, the first call for an entry writes to the block that all copies share, so
// calls on copies must not run at the same time on different threads. The reference lives as long
// as some copy holds the block.
const JournalEntry& JournalEntries::at(qsizetype i) const {
    std::optional<JournalEntry>& made = _d->read[size_t(i)];
    if (!made)
        made = JournalEntry::fromJson(_d->items[i]);
    return *made;
}

// Reads every entry not read yet, so the gain of reading on demand ends here. The result holds
// copies and does not depend on the shared block.
QList<JournalEntry> JournalEntries::toList() const {
    QList<JournalEntry> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

// An empty cursor leads nowhere: the page is the last.
RECORD_TABLE(JournalEntryPage, FIELD(items, LooseObjects<JournalEntry>),
             FIELD(nextCursor, Filled<LooseOptString>))

// The roles beside the table: a role record has no comparison of its own.
template <> struct RecordMembers<JournalWords> {
    using R = JournalWords;
    // Written out by hand without `roles`, so reading by this table alone leaves them empty;
    // fromJson() adds them. A new member of JournalWords needs a line here or a step there.
    static constexpr auto list = std::tuple{
        member<&R::areas, CodesOnly>("areas"), FIELD(sections, LooseList<JournalCode>),
        FIELD(eventTypes, LooseList<JournalCode>), FIELD(results, LooseList<JournalCode>),
        FIELD(origins, LooseList<JournalCode>), FIELD(importances, LooseList<JournalCode>),
        FIELD(devices, LooseList<JournalCode>), FIELD(metrics, LooseList<JournalCode>),
        FIELD(canVerify, LooseTrue), FIELD(canSetImportance, LooseTrue)};
};

JournalWords JournalWords::fromJson(const QJsonObject& json) {
    // The table makes the record first, and the roles are then appended to it in the order sent. A
    // missing "roles" or one that is no array adds nothing.
    JournalWords words = tableRead<JournalWords>(json);
    for (const QJsonValue& role : json.value("roles"_L1).toArray())
        words.roles << RoleRecord::fromJson(role.toObject());
    return words;
}

// The static is built on the first call and lives to the end of the program, so callers may keep
// the reference.
const RecordInfo<JournalWords>& JournalWords::recordFields() {
    static const RecordInfo<JournalWords> info = recordInfo<JournalWords>();
    return info;
}

RECORD_TABLE(JournalViewFilters, FIELD(section, LooseOptString), FIELD(eventType, LooseOptString),
             FIELD(userId, LooseOptString), FIELD(roleCode, LooseOptString), FIELD(result, LooseOptString),
             FIELD(origin, LooseOptString), FIELD(errorsOnly, OnlyTrue), FIELD(importance, LooseOptString),
             FIELD(device, LooseOptString), FIELD(q, SearchText))

QJsonObject JournalViewFilters::toJson() const {
    // What is left out is decided by the kinds in the table above. With only section "A" set,
    // errorsOnly false and q "", the body is {"section": "A"}.
    return recordBody(*this);
}

RECORD_TABLE(JournalView, FIELD(id, LooseKey), FIELD(name, LooseText), FIELD(filters, LooseNested<JournalViewFilters>))

JournalCount JournalCount::fromJson(const QJsonValue& value) {
    // Starts as "0", 0 and false, which is what a null, a truth value, a list or an object leaves
    // in place.
    JournalCount count;
    if (value.isString()) {
        // A text is kept for display but never parsed: "12" gives sent "12", whole 0 and positive
        // false.
        count.sent = value.toString();
    } else if (value.isDouble()) {
        count.sent = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        count.whole = jsonWhole(value).value_or(0);
        // Taken from the number itself and not from `whole`, so a fraction counts too: 0.4 has no
        // whole part to show but is still above 0.
        count.positive = value.toDouble() > 0;
    }
    return count;
}

// The counts are marked read-only to match Counts::write(), which has nothing to send.
RECORD_TABLE(JournalActivityRow, FIELD(actor, LooseNested<JournalActor>), FIELD(counts, Counts).readOnly())

RECORD_TABLE(JournalActivity, FIELD(metrics, LooseList<JournalCode>), FIELD(rows, LooseList<JournalActivityRow>),
             FIELD(totals, Counts).readOnly())

RECORD_TABLE(JournalIntegrity, FIELD(checkedAt, LooseOptString), FIELD(ok, OkFlag), FIELD(checked, AnyWhole),
             FIELD(problem, LooseString), FIELD(brokenSeq, AnyWhole), FIELD(brokenEntry, LooseOptNested<JournalEntry>),
             FIELD(since, LooseOptString))

RECORD_TABLE(JournalImportanceItem, FIELD(action, LooseString), FIELD(name, LooseString),
             member<&R::sectionName, LooseString>("section.name"), FIELD(importance, LooseNested<JournalCode>),
             FIELD(own, LooseTrue), FIELD(defaultImportance, LooseNested<JournalCode>))
