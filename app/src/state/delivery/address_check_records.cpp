/*
 * Maps the address check answer to records and back through field tables. The tables pair each
 * field with a reader, and nested records use their own tables: a check holds its run, earlier
 * checks and issues. KindCounts covers the one member whose keys are data, not fixed names.
 */
#include "state/delivery/address_check_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

namespace {

// Problem counts by kind, from an object in the order Qt keeps its keys.
struct KindCounts : KindOf<QList<AddressCheckCount>, true> {
    static Value read(const QJsonValue& value) {
        Value out;
        const QJsonObject counts = value.toObject();
        // Each key becomes a kind: {"b": 2, "a": 1} gives a with "1", then b with "2". A count
        // that cannot be read stays as "", so its kind is not lost.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            out.append({.kind = it.key(), .count = looseOptText(it.value()).value_or(QString())});
        return out;
    }
    static QJsonValue write(const Value& counts) {
        QJsonObject out;
        // Counts are written as texts, and a repeated kind keeps only its last count.
        for (const AddressCheckCount& count : counts)
            out.insert(count.kind, count.count);
        return out;
    }
};

} // namespace

// The coordinates sit inside "point", so they are bound by a dotted key.
RECORD_TABLE(AddressCheckIssue, FIELD(kind, LooseText), FIELD(address, LooseText), FIELD(query, LooseText),
             FIELD(distanceM, LooseText), FIELD(fix, LooseText), FIELD(osmUrl, LooseText),
             member<&R::lat, LooseText>("point.lat"), member<&R::lng, LooseText>("point.lng"),
             FIELD(found, LooseText))

RECORD_TABLE(AddressCheckEarlier, FIELD(build, LooseText), FIELD(percent, LooseText))

RECORD_TABLE(AddressCheckRun, FIELD(found, LooseText), FIELD(houses, LooseText), FIELD(percent, LooseText),
             FIELD(build, LooseText), FIELD(toleranceM, LooseText), FIELD(minPercent, LooseText),
             FIELD(passed, LooseTrue), FIELD(counts, KindCounts))

RECORD_TABLE(AddressCheck, FIELD(run, LooseOptNested<AddressCheckRun>),
             FIELD(previous, LooseList<AddressCheckEarlier>), FIELD(total, LooseCount),
             FIELD(issues, LooseList<AddressCheckIssue>))
