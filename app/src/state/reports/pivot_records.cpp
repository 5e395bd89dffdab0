/*
 * Reads a pivot answer into index-keyed hashes, a saved view into its record, and the value
 * filter's rows into key and label pairs. PivotAnswer::fromJson is lenient: it skips a cell or
 * total whose index cannot be used and goes on with the rest. pivotFieldValues is strict and
 * throws on a malformed row. Cells are stored and looked up through the same pair() packing, so
 * fromJson and cell() must keep agreeing on it.
 */
#include "state/reports/pivot_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

#include <QJsonArray>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Keeps one output entry per input entry, so positions still match the definition's fields: an
// unreadable second entry becomes "" rather than moving the third into its place.
QStringList entries(const QJsonValue& list) {
    QStringList out;
    for (const QJsonValue& v : list.toArray())
        out << looseKey(v).value_or(QString());
    return out;
}

// A measure sent as null keeps its key with none as the value, while one left out has no key at
// all.
PivotValues valuesOf(const QJsonValue& value) {
    const QJsonObject json = value.toObject();
    PivotValues out;
    out.reserve(json.size());
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        out.insert(it.key(), looseOptText(it.value()));
    return out;
}

// An index into the rows or columns; none for a fraction, a negative or a text.
std::optional<int> indexOf(const QJsonValue& value) {
    // The range is checked before the cast to int: 2147483648 gives none instead of wrapping to a
    // negative index.
    const std::optional<qint64> whole = looseWhole(value);
    if (!whole || *whole < 0 || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}

// An entry without a usable index is skipped, and a repeated index replaces the earlier figures.
void totals(const QJsonValue& list, QHash<int, PivotValues>& out) {
    for (const QJsonValue& v : list.toArray()) {
        const QJsonObject t = v.toObject();
        if (const std::optional<int> i = indexOf(t.value("index"_L1)))
            out.insert(*i, valuesOf(t.value("values"_L1)));
    }
}

} // namespace

namespace {

// Each entry as an id's text; "" for an entry that is none.
struct KeyTexts : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) { return entries(list); }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

} // namespace

RECORD_TABLE(PivotLine, FIELD(key, KeyTexts), FIELD(label, KeyTexts))

const PivotValues* PivotAnswer::cell(int row, int column) const {
    // Row 2, column 3 is looked up under (2 << 32) | 3 = 8589934595. The pointer leads into the
    // hash, so it holds only while cells is left unchanged; null means no figures came for that
    // crossing.
    const auto it = cells.constFind(pair(row, column));
    return it == cells.constEnd() ? nullptr : &it.value();
}

PivotAnswer PivotAnswer::fromJson(const QJsonObject& json) {
    PivotAnswer a;
    a.rows = looseList(json, "rows"_L1, PivotLine::fromJson);
    a.columns = looseList(json, "columns"_L1, PivotLine::fromJson);
    const QJsonArray cells = json.value("cells"_L1).toArray();
    a.cells.reserve(cells.size());
    for (const QJsonValue& v : cells) {
        const QJsonObject c = v.toObject();
        const std::optional<int> r = indexOf(c.value("row"_L1));
        const std::optional<int> col = indexOf(c.value("column"_L1));
        // Both indexes are needed to form the key. They are not compared with the number of rows
        // and columns.
        if (r && col)
            a.cells.insert(pair(*r, *col), valuesOf(c.value("values"_L1)));
    }
    totals(json.value("rowTotals"_L1), a.rowTotals);
    totals(json.value("columnTotals"_L1), a.columnTotals);
    a.total = valuesOf(json.value("total"_L1));
    a.revenueBasis = looseString(json, "revenueBasis"_L1);
    a.from = QDate::fromString(looseString(json, "from"_L1), Qt::ISODate);
    a.to = QDate::fromString(looseString(json, "to"_L1), Qt::ISODate);
    a.scopeName = looseString(json.value("scope"_L1).toObject(), "name"_L1);
    return a;
}

// channel is taken from inside definition, which the record already carries whole, hence the
// read-only mark.
RECORD_TABLE(PivotView, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(shared, LooseTrue),
             FIELD(canEdit, LooseNotFalse), FIELD(definition, WholeObject),
             member<&R::channel, Filled<LooseOptString>>("definition.channel").readOnly())

QList<PivotFieldValue> pivotFieldValues(const QJsonObject& answer) {
    const QJsonValue rows = answer.value("rows"_L1);
    if (!rows.isArray())
        throw std::runtime_error("pivot values: rows is not a list");
    // QJsonArray::at gives an undefined value past the end, so an empty list does not fail here.
    const auto first = [](const QJsonValue& list) { return looseShown(list.toArray().at(0)).value_or(QString()); };
    QList<PivotFieldValue> out;
    for (const QJsonValue& each : rows.toArray()) {
        if (!each.isObject())
            throw std::runtime_error("pivot values: a row is not an object");
        const QJsonObject row = each.toObject();
        const QJsonValue key = row.value("key"_L1);
        const QJsonValue label = row.value("label"_L1);
        // Only the presence of both lists is required; what they hold is read loosely by first.
        if (!key.isArray() || !label.isArray())
            throw std::runtime_error("pivot values: a row without key or label");
        out.append({first(key), first(label)});
    }
    return out;
}
