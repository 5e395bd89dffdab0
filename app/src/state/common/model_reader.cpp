/*
 * Reads the members of one JSON object strictly and throws a ModelReadError with the key path at
 * the first one that is absent, null or of the wrong type. A required getter fetches its value
 * through present and tests the type before converting. An optional getter asks has first and then
 * hands over to its required twin, so a member that is there with the wrong type still fails.
 * Record readers see only their own object, so within puts the outer path in front of their errors
 * on the way out.
 */
#include "state/common/model_reader.h"

#include "format/json_number.h"
#include "state/common/branch_records.h"

namespace {

QString describe(const QJsonValue& value) {
    // There is no default case: Undefined breaks out to the last return.
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a truth value");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

} // namespace

QString jsonKindName(const QJsonValue& value) {
    return describe(value);
}

// Both texts fill the message in a single pass, so a "%2" inside a key is not taken for a
// placeholder. They are also kept apart from the message, since within has to build a new one from
// a longer path.
ModelReadError::ModelReadError(const QString& path, const QString& problem)
    : FormatException(QStringLiteral("The server's answer cannot be read: \"%1\" %2").arg(path, problem)),
      _path(path), _problem(problem) {}

ModelReadError ModelReadError::within(const QString& prefix) const {
    // An empty path means the error concerns the nested object as a whole, so the prefix alone
    // names it.
    if (_path.isEmpty())
        return ModelReadError(prefix, _problem);
    if (prefix.isEmpty())
        return *this;
    // An index joins without a point: "cards" and "[2].expectedAt" give "cards[2].expectedAt",
    // while "cards[2]" and "expectedAt" give the same path with a point added.
    return ModelReadError(_path.startsWith(u'[') ? QString(prefix + _path) : QString(prefix + u'.' + _path),
                          _problem);
}

JsonFields::JsonFields(const QJsonObject& object, const QString& path) : _object(object), _path(path) {}

// Null counts as absent, which makes the optional getters return none for it.
bool JsonFields::has(const QString& key) const {
    const QJsonValue value = _object.value(key);
    return !value.isUndefined() && !value.isNull();
}

QString JsonFields::pathOf(const QString& key) const {
    return _path.isEmpty() ? key : QString(_path + u'.' + key);
}

// This never returns, and the getters rely on that: the conversion after a type test runs only for
// a value that passed.
void JsonFields::fail(const QString& key, const QString& problem) const {
    throw ModelReadError(pathOf(key), problem);
}

QJsonValue JsonFields::present(const QString& key) const {
    const QJsonValue value = _object.value(key);
    if (value.isUndefined() || value.isNull())
        fail(key, QStringLiteral("is missing"));
    return value;
}

QString JsonFields::text(const QString& key) const {
    const QJsonValue value = present(key);
    if (!value.isString())
        fail(key, QStringLiteral("must be a text, not ") + describe(value));
    return value.toString();
}

std::optional<QString> JsonFields::optText(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return text(key);
}

qint64 JsonFields::integer(const QString& key) const {
    const QJsonValue value = present(key);
    const std::optional<qint64> out = jsonInteger(value);
    if (!out) {
        // The order of the tests picks the wording. A text is named by its kind; 2.5 has a whole
        // part within range, so it must be a fraction; 1e30 has none and is reported as beyond 64
        // bits.
        const QString found = !value.isDouble()  ? describe(value)
                              : jsonWhole(value) ? QStringLiteral("a fraction")
                                                 : QStringLiteral("a number beyond 64 bits");
        fail(key, QStringLiteral("must be a whole number, not ") + found);
    }
    return *out;
}

std::optional<qint64> JsonFields::optInteger(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return integer(key);
}

qint64 JsonFields::number(const QString& key) const {
    const QJsonValue value = present(key);
    // This test must stay ahead of the conversion, whose result is dereferenced unchecked. With
    // rounding toward zero, 2.9 gives 2 and -2.9 gives -2.
    if (!value.isDouble())
        fail(key, QStringLiteral("must be a number, not ") + describe(value));
    // Beyond 64 bits it is the nearest end of the range.
    return *jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
}

std::optional<qint64> JsonFields::optNumber(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return number(key);
}

double JsonFields::real(const QString& key) const {
    const QJsonValue value = present(key);
    if (!value.isDouble())
        fail(key, QStringLiteral("must be a number, not ") + describe(value));
    // A whole number past 2^53 may lose its last digits as a double; integer keeps them.
    return value.toDouble();
}

bool JsonFields::truth(const QString& key) const {
    const QJsonValue value = present(key);
    if (!value.isBool())
        fail(key, QStringLiteral("must be true or false, not ") + describe(value));
    return value.toBool();
}

std::optional<bool> JsonFields::optTruth(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return truth(key);
}

QString JsonFields::decimal(const QString& key) const {
    const QJsonValue value = present(key);
    if (!value.isString() && !value.isDouble())
        fail(key, QStringLiteral("must be a decimal text, not ") + describe(value));
    return jsonDecimalText(value);
}

std::optional<QString> JsonFields::optDecimal(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return decimal(key);
}

QDateTime JsonFields::dateTime(const QString& key) const {
    const QJsonValue value = present(key);
    try {
        // The result is dereferenced without a test, after present has turned away null and absent
        // members.
        return *date(value);
    } catch (const DateFormatError& error) {
        // The date error knows no key, so it is thrown again as a ModelReadError, which carries
        // the path and which within can extend.
        fail(key, QString::fromStdString(error.what()));
    }
}

std::optional<QDateTime> JsonFields::optDateTime(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return dateTime(key);
}

QJsonObject JsonFields::jsonObject(const QString& key) const {
    const QJsonValue value = present(key);
    // Without this test another type would convert to an empty object, and the error would blame
    // its first required key instead.
    if (!value.isObject())
        fail(key, QStringLiteral("must be an object, not ") + describe(value));
    return value.toObject();
}

std::optional<QJsonObject> JsonFields::optJsonObject(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return jsonObject(key);
}

QJsonArray JsonFields::list(const QString& key) const {
    const QJsonValue value = present(key);
    // Another type would convert to an empty array and pass for a list with no entries; a list
    // that really is empty is accepted.
    if (!value.isArray())
        fail(key, QStringLiteral("must be a list, not ") + describe(value));
    return value.toArray();
}

std::optional<QJsonArray> JsonFields::optList(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return list(key);
}

JsonFields JsonFields::fields(const QString& key) const {
    // The nested fields start with the full path, so their errors are complete already; running
    // them through within as well would put the prefix in twice.
    return JsonFields(jsonObject(key), pathOf(key));
}

std::optional<JsonFields> JsonFields::optFields(const QString& key) const {
    if (!has(key))
        return std::nullopt;
    return fields(key);
}
