/*
 * Builds, edits and writes out the pivot table's definition, and holds the catalogues of fields
 * and measures. A definition starts from standard() or from a saved object through of(), and
 * copyWith derives the next one; all of them end in make(), which returns a shared pointer to a
 * const object. Reading throws PivotSetupError when a part has the wrong shape. The definition
 * leaves again as a JSON object, as JSON text in a fixed member order, or as FigureFilters for the
 * pivot call.
 */
#include "state/reports/pivot_setup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A missing list throws just like one of another type, since an absent member is not an array. An
// entry that is no text becomes "" and keeps its place.
QStringList textList(const QJsonObject& json, const QString& name) {
    const QJsonValue value = json.value(name);
    if (!value.isArray())
        throw PivotSetupError(QString(u"pivot definition: "_s + name + u" is not a list"_s).toStdString());
    QStringList out;
    for (const QJsonValue& each : value.toArray())
        out.append(each.toString());
    return out;
}

PivotFilters filtersOf(const QJsonValue& value) {
    // Null or missing filters mean none; any other type that is not an object is an error.
    if (value.isNull() || value.isUndefined())
        return {};
    if (!value.isObject())
        throw PivotSetupError("pivot definition: filters is not an object");
    PivotFilters out;
    const QJsonObject members = value.toObject();
    // QJsonObject walks its members sorted by key, so filters read from a saved view come in that
    // order.
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (!it.value().isArray())
            throw PivotSetupError("pivot definition: filter values are not a list");
        PivotFilter filter{.field = it.key(), .values = {}};
        for (const QJsonValue& each : it.value().toArray()) {
            if (!each.isObject())
                throw PivotSetupError("pivot definition: a filter value is not an object");
            filter.values.append(PivotFilterValue::fromJson(each.toObject()));
        }
        out.append(std::move(filter));
    }
    return out;
}

QJsonArray valuesJson(const QList<PivotFilterValue>& values) {
    QJsonArray out;
    for (const PivotFilterValue& each : values)
        out.append(each.toJson());
    return out;
}

// The document is compact so that definitionText can join the pieces without stray whitespace.
QByteArray compact(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
// A lone string as JSON text: written inside an array, then unwrapped.
QByteArray compact(const QString& text) {
    // QJsonDocument takes only an array or an object at the top. For the text a the array is
    // ["a"], five bytes, and mid(1, 3) leaves "a" with its quotes and any escapes done by Qt.
    const QByteArray array = compact(QJsonArray{text});
    return array.mid(1, array.size() - 2);
}

} // namespace

// The whole object is kept as source, so members other than key and label survive a load and save.
PivotFilterValue PivotFilterValue::fromJson(const QJsonObject& json) {
    return {
        .key = json.value(u"key"_s).toString(), .label = json.value(u"label"_s).toString(), .source = json};
}

QJsonObject PivotFilterValue::toJson() const {
    // source wins over key and label: changing those two on a value that was read does not change
    // what is written.
    if (source)
        return *source;
    return {{u"key"_s, key}, {u"label"_s, label}};
}

PivotSetup::PivotSetup(Params params) : _p(std::move(params)) {}

PivotSetupPtr PivotSetup::standard() {
    // Built once on first use, so repeated calls return the same pointer and count as the same
    // table.
    static const PivotSetupPtr value = make({.rows = {u"branch"_s},
                                             .columns = {u"weekday"_s},
                                             .measures = {u"revenue"_s, u"orders"_s, u"avgCheck"_s}});
    return value;
}

// rows, columns and measures must be present as lists, while filters and sort may be null or
// missing.
PivotSetupPtr PivotSetup::of(const QJsonObject& json) {
    Params p{.rows = textList(json, u"rows"_s),
             .columns = textList(json, u"columns"_s),
             .measures = textList(json, u"measures"_s),
             .filters = filtersOf(json.value(u"filters"_s))};
    const QJsonValue sort = json.value(u"sort"_s);
    if (sort.isObject()) {
        const QJsonObject s = sort.toObject();
        const QJsonValue measure = s.value(u"measure"_s);
        // A measure that is no text leaves the definition unsorted, and a direction that is no
        // text leaves the default "desc"; neither is an error.
        if (measure.isString())
            p.sort = measure.toString();
        const QJsonValue direction = s.value(u"direction"_s);
        if (direction.isString())
            p.direction = direction.toString();
    } else if (!sort.isNull() && !sort.isUndefined()) {
        throw PivotSetupError("pivot definition: sort is not an object");
    }
    return make(std::move(p));
}

// Works on a copy of the parameters, so holders of the old definition see no change. Even empty
// Changes give a new pointer, which the screen takes for another table.
PivotSetupPtr PivotSetup::copyWith(Changes changes) const {
    Params p = _p;
    if (changes.rows)
        p.rows = std::move(*changes.rows);
    if (changes.columns)
        p.columns = std::move(*changes.columns);
    if (changes.measures)
        p.measures = std::move(*changes.measures);
    if (changes.filters)
        p.filters = std::move(*changes.filters);
    // The outer optional says whether to change the sort, the inner one is the new sort. To clear
    // it, pass an empty std::optional<QString>; a bare std::nullopt leaves the outer one empty and
    // keeps the sort.
    if (changes.sort)
        p.sort = std::move(*changes.sort);
    if (changes.direction)
        p.direction = std::move(*changes.direction);
    // Checked after both measures and sort are in place, so it covers a change to either. With a
    // sort on "orders", new measures of only "revenue" leave the table unsorted.
    if (p.sort && !p.measures.contains(*p.sort))
        p.sort.reset();
    return make(std::move(p));
}

// Rows branch, hour and columns hour, size give branch, hour, size: a field keeps its first place.
QStringList PivotSetup::used() const {
    QStringList out;
    for (const QStringList* zone : {&_p.rows, &_p.columns})
        for (const QString& field : *zone)
            if (!out.contains(field))
                out.append(field);
    return out;
}

QStringList PivotSetup::filterFields() const {
    QStringList out;
    for (const PivotFilter& filter : _p.filters)
        out.append(filter.field);
    return out;
}

// A list of pairs rather than a map, so the filters' own order is kept. A filter without values
// still appears, with an empty key list.
QList<std::pair<QString, QStringList>> PivotSetup::filterKeys() const {
    QList<std::pair<QString, QStringList>> out;
    for (const PivotFilter& filter : _p.filters) {
        QStringList keys;
        for (const PivotFilterValue& value : filter.values)
            keys.append(value.key);
        out.append({filter.field, keys});
    }
    return out;
}

// Each key is wrapped in an optional because FigureFilters also allows null keys; the ones from
// here are always texts, "" included.
FigureFilters PivotSetup::figureFilters() const {
    FigureFilters out;
    for (const auto& [field, keys] : filterKeys())
        out.keys(field, QList<std::optional<QString>>(keys.cbegin(), keys.cend()));
    return out;
}

QJsonObject PivotSetup::definition(const std::optional<QString>& channel) const {
    QJsonObject filters;
    for (const PivotFilter& filter : _p.filters)
        filters.insert(filter.field, valuesJson(filter.values));
    // Without a sort measure the member is written as null and the direction is not saved with it.
    QJsonValue sort = QJsonValue::Null;
    if (_p.sort)
        sort = QJsonObject{{u"measure"_s, *_p.sort}, {u"direction"_s, _p.direction}};
    return {{u"rows"_s, QJsonArray::fromStringList(_p.rows)},
            {u"columns"_s, QJsonArray::fromStringList(_p.columns)},
            {u"measures"_s, QJsonArray::fromStringList(_p.measures)},
            {u"channel"_s, channel ? QJsonValue(*channel) : QJsonValue(QJsonValue::Null)},
            {u"filters"_s, filters},
            {u"sort"_s, sort}};
}

QByteArray PivotSetup::definitionText(const std::optional<QString>& channel) const {
    // QJsonObject sorts its members; the saved form keeps the definition's own order.
    QByteArray filters = "{";
    for (const PivotFilter& filter : _p.filters) {
        // The buffer starts with the opening brace, so a size above 1 means a filter was already
        // written and a comma is due.
        if (filters.size() > 1)
            filters += ',';
        filters += compact(filter.field) + ':' + compact(valuesJson(filter.values));
    }
    filters += '}';
    // Built by hand for the same reason as the filters: measure has to come before direction, and
    // QJsonObject would put direction first.
    const QByteArray sort =
        _p.sort ? "{\"measure\":" + compact(*_p.sort) + ",\"direction\":" + compact(_p.direction) + '}'
                : QByteArray("null");
    return "{\"rows\":" + compact(QJsonArray::fromStringList(_p.rows)) +
           ",\"columns\":" + compact(QJsonArray::fromStringList(_p.columns)) +
           ",\"measures\":" + compact(QJsonArray::fromStringList(_p.measures)) +
           ",\"channel\":" + (channel ? compact(*channel) : QByteArray("null")) + ",\"filters\":" + filters +
           ",\"sort\":" + sort + '}';
}

// These keys are the same words that stand in a definition's rows and columns, so renaming one
// breaks the link to views already saved with it.
const QList<PivotFieldGroup>& pivotFieldGroups() {
    static const QList<PivotFieldGroup> groups{
        {u"time"_s, {u"date"_s, u"week"_s, u"month"_s, u"weekday"_s, u"hour"_s, u"closeHour"_s}},
        {u"order"_s, {u"branch"_s, u"channel"_s, u"orderType"_s, u"zone"_s}},
        {u"menu"_s, {u"category"_s, u"item"_s, u"size"_s, u"station"_s}},
        {u"staff"_s, {u"cashier"_s, u"courier"_s}},
        {u"till"_s, {u"tillShift"_s, u"payment"_s, u"paymentSet"_s}},
        {u"discount"_s, {u"discountKind"_s, u"discountApprover"_s}},
    };
    return groups;
}

QStringList pivotFieldKeys() {
    QStringList out;
    for (const PivotFieldGroup& group : pivotFieldGroups())
        out += group.fields;
    return out;
}

const QStringList& pivotMeasureKeys() {
    static const QStringList keys{u"revenue"_s,     u"gross"_s,    u"discounts"_s, u"refunds"_s,
                                  u"refundCount"_s, u"quantity"_s, u"orders"_s,    u"avgCheck"_s,
                                  u"avgPrice"_s,    u"share"_s,    u"cost"_s,      u"margin"_s};
    return keys;
}

PivotMeasureKind pivotMeasureKind(const QString& measure) {
    if (measure == u"refundCount"_s || measure == u"orders"_s)
        return PivotMeasureKind::count;
    if (measure == u"quantity"_s)
        return PivotMeasureKind::quantity;
    if (measure == u"share"_s)
        return PivotMeasureKind::percent;
    // Money is the fallback: it covers revenue, avgCheck and the other amounts, and also a key
    // outside the catalogue. A new measure that is not money needs its own case above.
    return PivotMeasureKind::money;
}

// The rule works both ways: payment gives the two discount fields, either discount field gives
// payment, and branch alone gives nothing.
QStringList pivotExclusive(const QStringList& fields) {
    QStringList out;
    if (fields.contains(u"discountKind"_s) || fields.contains(u"discountApprover"_s))
        out.append(u"payment"_s);
    if (fields.contains(u"payment"_s))
        out += {u"discountKind"_s, u"discountApprover"_s};
    return out;
}
