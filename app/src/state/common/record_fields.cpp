/*
 * Moves JSON values between a record's members and the objects that hold them, and turns single
 * values into C++ ones for the strict and loose kinds. In reading, Member::read finds a value with
 * lookUp and hands it to its kind's read; in writing, Member::write hands the kind's result to
 * put, which builds up one object member by member. Strict kinds throw a ModelReadError that
 * carries the problem and at most a list index, and failWithin adds the member's key on the way
 * up. Loose kinds give none or an empty value for input that does not fit.
 */
#include "state/common/record_fields.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

namespace record_fields {

void fail(const QString& problem) {
    throw ModelReadError(QString(), problem);
}

void failAt(QLatin1StringView path, const QString& problem) {
    throw ModelReadError(QString(path), problem);
}

// Each level of nested records adds its own key, so the path grows from the innermost member
// outward.
void failWithin(const ModelReadError& error, QLatin1StringView key) {
    throw error.within(QString(key));
}

// Only absence and null count as not given; false, 0 and an empty text are given.
bool given(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

namespace {

// `dot` must be the index of the key's first dot. For "shift.checkInAt" it is 5: the loop steps
// into "shift", finds no further dot from 6 on, and "checkInAt" is looked up in that object.
QJsonValue valueAt(const QJsonObject& json, QLatin1StringView key, qsizetype dot, bool loose) {
    QJsonObject holder = json;
    qsizetype from = 0;
    while (dot >= 0) {
        const QJsonValue step = holder.value(key.sliced(from, dot - from));
        if (!step.isObject()) {
            // The path ends at the step that failed: for "a.b.c" with a number under "b" it is
            // "a.b". An absent or null step is no error here; the member then counts as missing.
            if (!loose && given(step))
                failAt(key.first(dot), QStringLiteral("must be an object, not ") + jsonKindName(step));
            return QJsonValue(QJsonValue::Undefined);
        }
        holder = step.toObject();
        from = dot + 1;
        dot = key.indexOf(u'.', from);
    }
    return holder.value(key.sliced(from));
}

void writeInto(QJsonObject& json, QLatin1StringView key, const QJsonValue& value) {
    const qsizetype dot = key.indexOf(u'.');
    const QLatin1StringView head = dot < 0 ? key : key.first(dot);
    if (dot >= 0) {
        QJsonObject nested = json.value(head).toObject();
        writeInto(nested, key.sliced(dot + 1), value);
        // `nested` is a copy, so it has to be put back for the change to reach `json`.
        json.insert(head, nested);
        return;
    }
    // A nested record and members read from within it share one object.
    if (const QJsonValue before = json.value(head); before.isObject() && value.isObject()) {
        QJsonObject merged = before.toObject();
        const QJsonObject more = value.toObject();
        // On a key both objects have, the value written later wins.
        for (auto it = more.begin(); it != more.end(); ++it)
            merged.insert(it.key(), it.value());
        json.insert(head, merged);
        return;
    }
    json.insert(head, value);
}

} // namespace

QJsonValue lookUp(const QJsonObject& json, QLatin1StringView key, qsizetype dot, bool loose) {
    // An empty key is the record's own object, for members made of several of its keys.
    if (dot >= 0)
        return valueAt(json, key, dot, loose);
    return key.isEmpty() ? QJsonValue(json) : json.value(key);
}

void put(QJsonObject& out, QLatin1StringView key, qsizetype dot, const QJsonValue& value) {
    // A kind writes nothing (null) for a value it has none of.
    if (value.isUndefined() || value.isNull())
        return;
    // A member read from the record's own object gives its members back to it.
    if (key.isEmpty()) {
        const QJsonObject members = value.toObject();
        // Here the keys already in `out` win, unlike in writeInto.
        for (auto it = members.begin(); it != members.end(); ++it)
            if (!out.contains(it.key()))
                out.insert(it.key(), it.value());
        return;
    }
    // A plain key not yet present needs no merging; a repeated one may hold an object that a
    // dotted key began.
    if (dot < 0 && !out.contains(key))
        out.insert(key, value);
    else
        writeInto(out, key, value);
}

} // namespace record_fields

QString Text::read(const QJsonValue& value) {
    if (!value.isString())
        record_fields::fail(QStringLiteral("must be a text, not ") + jsonKindName(value));
    return value.toString();
}

QString Decimal::read(const QJsonValue& value) {
    if (!value.isString() && !value.isDouble())
        record_fields::fail(QStringLiteral("must be a decimal text, not ") + jsonKindName(value));
    return jsonDecimalText(value);
}

qint64 Whole::read(const QJsonValue& value) {
    const std::optional<qint64> out = jsonInteger(value);
    if (!out) {
        // 2.5 is reported as a fraction, 1e30 as beyond 64 bits, since jsonWhole gives no value
        // for it.
        const QString found = !value.isDouble()  ? jsonKindName(value)
                              : jsonWhole(value) ? QStringLiteral("a fraction")
                                                 : QStringLiteral("a number beyond 64 bits");
        record_fields::fail(QStringLiteral("must be a whole number, not ") + found);
    }
    return *out;
}

int SmallWhole::read(const QJsonValue& value) {
    const qint64 n = Whole::read(value);
    // Clamping changes only a number outside int: 3000000000 becomes 2147483647, differs and
    // fails.
    if (n != clampedInt(n))
        record_fields::fail(QStringLiteral("must be a whole number within int, not ") + QString::number(n));
    return int(n);
}

qint64 Number::read(const QJsonValue& value) {
    if (!value.isDouble())
        record_fields::fail(QStringLiteral("must be a number, not ") + jsonKindName(value));
    // 2.9 gives 2 and -2.9 gives -2.
    return *jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
}

bool Truth::read(const QJsonValue& value) {
    if (!value.isBool())
        record_fields::fail(QStringLiteral("must be true or false, not ") + jsonKindName(value));
    return value.toBool();
}

QDateTime Instant::read(const QJsonValue& value) {
    try {
        return *date(value);
    } catch (const DateFormatError& error) {
        // Rethrown as a ModelReadError, the type Member::read catches to add the key. `fail` never
        // returns, so no value is needed after it.
        record_fields::fail(QString::fromStdString(error.what()));
    }
}

QJsonValue Instant::write(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

QStringList Texts::read(const QJsonValue& value) {
    if (!value.isArray())
        record_fields::fail(QStringLiteral("must be a list, not ") + jsonKindName(value));
    const QJsonArray list = value.toArray();
    QStringList out;
    out.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Thrown directly rather than through `fail`, which would leave the index out of the path.
        if (!list.at(i).isString())
            throw ModelReadError(QStringLiteral("[%1]").arg(i), QStringLiteral("must be a text"));
        out << list.at(i).toString();
    }
    return out;
}

QJsonValue Texts::write(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

std::optional<QString> LooseOptText::read(const QJsonValue& value) {
    return looseOptText(value);
}

QString LooseKey::read(const QJsonValue& value) {
    return looseKey(value).value_or(QString());
}

std::optional<QString> LooseOptKey::read(const QJsonValue& value) {
    return looseKey(value);
}

// A text such as "12.5" gives none; only the JSON number 12.5 gives its digits.
std::optional<QString> LooseNumberText::read(const QJsonValue& value) {
    return value.isDouble() ? std::optional(jsonDecimalText(value)) : std::nullopt;
}

// The same test as Whole, with none where Whole fails.
std::optional<qint64> LooseWhole::read(const QJsonValue& value) {
    return jsonInteger(value);
}

std::optional<qint64> LooseSafeWhole::read(const QJsonValue& value) {
    return looseWhole(value);
}

std::optional<QDateTime> LooseInstant::read(const QJsonValue& value) {
    return looseInstant(value);
}

std::optional<QStringList> TextsOrBlanks::read(const QJsonValue& value) {
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    // toString gives an empty text for other types, so positions are kept: ["a", 3, "b"] reads as
    // "a", "", "b".
    for (const QJsonValue& entry : value.toArray())
        texts.append(entry.toString());
    return texts;
}

QStringList LooseTexts::read(const QJsonValue& value) {
    return looseTexts(value);
}
