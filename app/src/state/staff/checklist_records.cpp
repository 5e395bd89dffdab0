/*
 * Maps the server's checklist answers to records through member tables. Runs and templates share
 * the item table, and an item's current mark and its history share the mark table. Three local
 * kinds cover what the common ones do not: numbers as display text, an item's norm and weekday
 * lists. The number and weekday rules themselves live in checklistDecimalText and weekdaysOf.
 */
#include "state/staff/checklist_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/staff/checklists_api.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A number the checklist shows as the server wrote it; none when absent or null.
struct ChecklistNumber : KindOf<std::optional<QString>, true> {
    // Should a given value be neither text nor number, the result is a present but empty text, not
    // none, because checklistDecimalText answers an empty string for it.
    static Value read(const QJsonValue& value) {
        return record_fields::given(value) ? Value(checklistDecimalText(value)) : std::nullopt;
    }
};

// The bounds of an item's number with its unit, from the item's own keys.
struct Norm : KindOf<ChecklistNorm, true> {
    // The norm's row in the item table has an empty key, so this reads the item itself and not one
    // member of it. An item with min 2, max 6.5 and unit "°C" gives "2", "6,5" and " °C". The
    // suffix carries its own leading blank so that it can follow the number directly.
    static ChecklistNorm read(const QJsonValue& json) {
        const QJsonObject item = json.toObject();
        const std::optional<QString> unit = looseShown(item.value("unit"_L1));
        return {.min = ChecklistNumber::read(item.value("min"_L1)),
                .max = ChecklistNumber::read(item.value("max"_L1)),
                .unitSuffix = unit ? u' ' + *unit : QString()};
    }
    // The norm's row is read-only and the unit has a row of its own, so there is nothing to write
    // back but a null.
    static QJsonValue write(const ChecklistNorm&) { return QJsonValue(); }
};

// The weekdays of an assignment.
struct Weekdays : KindOf<QList<int>, true> {
    // Entries that are no whole number from 1 to 7 are dropped while reading, so the list may be
    // shorter than the one sent.
    static QList<int> read(const QJsonValue& list) { return weekdaysOf(list); }
    static QJsonValue write(const QList<int>& days) {
        QJsonArray out;
        for (int day : days)
            out << day;
        return out;
    }
};

} // namespace

// In these tables a bare LooseShown fills an optional field and keeps a missing value apart from
// an empty one. OrEmpty around it fills a plain QString, where both read as empty.
RECORD_TABLE(ChecklistMark, FIELD(done, LooseTrue), FIELD(outOfRange, LooseTrue), FIELD(late, LooseTrue),
             FIELD(number, ChecklistNumber), FIELD(text, LooseShown), FIELD(photoId, LooseShown),
             FIELD(comment, LooseShown), FIELD(reason, LooseShown), FIELD(employeeName, OrEmpty<LooseShown>),
             FIELD(createdAt, LooseOptString))

RECORD_TABLE(ChecklistItem, FIELD(position, OrEmpty<LooseShown>), FIELD(title, OrEmpty<LooseShown>),
             FIELD(kind, LooseString), FIELD(required, LooseTrue), FIELD(unit, LooseShown),
             member<&R::norm, Norm>("").readOnly(), FIELD(mark, LooseOptNested<ChecklistMark>),
             FIELD(history, LooseList<ChecklistMark>))

RECORD_TABLE(ChecklistAssignment, FIELD(id, OrEmpty<LooseShown>), FIELD(restaurantId, OrEmpty<LooseShown>),
             FIELD(targetName, OrEmpty<LooseShown>), FIELD(days, Weekdays),
             FIELD(dueTime, OrEmpty<LooseShown>))

RECORD_TABLE(ChecklistTemplate, FIELD(id, OrEmpty<LooseShown>), FIELD(name, OrEmpty<LooseShown>),
             FIELD(editable, LooseTrue), FIELD(items, LooseList<ChecklistItem>),
             FIELD(assignments, LooseList<ChecklistAssignment>))

RECORD_TABLE(ChecklistRun, FIELD(id, OrEmpty<LooseShown>), FIELD(title, OrEmpty<LooseShown>),
             FIELD(manual, LooseTrue), FIELD(targetName, OrEmpty<LooseShown>), FIELD(dueAt, LooseOptString),
             FIELD(doneCount, IntCount), FIELD(itemCount, IntCount), FIELD(completedAt, LooseShown),
             FIELD(completedByName, OrEmpty<LooseShown>), FIELD(outOfRangeCount, IntCount),
             FIELD(overdue, LooseTrue), FIELD(items, LooseList<ChecklistItem>))
