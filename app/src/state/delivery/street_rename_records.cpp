/*
 * Maps street renames between the server's JSON and their structs, one field table for each
 * struct: recorded and suggested renames are read with loose kinds, and a dialog's entry becomes a
 * request body through toJson().
 */
#include "state/delivery/street_rename_records.h"

#include "state/common/record_fields.h"

namespace {

// A text sent only when it is not empty.
struct TextIfAny : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return LooseText::read(value); }
    // For example, an entry with decision "" writes null here, not an empty text.
    static QJsonValue write(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }
};

} // namespace

// The flag keeps only that "revokedAt" was given, not its value, so it is read-only: there would
// be no date to write back.
RECORD_TABLE(StreetRename, FIELD(id, LooseText), FIELD(oldName, LooseText), FIELD(newName, LooseText),
             FIELD(sourceUrl, LooseText), FIELD(sourceTitle, LooseText), FIELD(decision, LooseText),
             FIELD(decidedOn, LooseText), FIELD(level, LooseText), FIELD(mapState, LooseText),
             member<&R::revoked, Given>("revokedAt").readOnly(), FIELD(revokeReason, LooseText))

RECORD_TABLE(StreetRenames, FIELD(mapStreets, LooseWhole), FIELD(renames, LooseList<StreetRename>),
             FIELD(suggested, LooseList<StreetRename>))

RECORD_TABLE(StreetRenameEntry, FIELD(oldName, LooseString), FIELD(newName, LooseString),
             FIELD(sourceUrl, LooseString), FIELD(sourceTitle, LooseString), FIELD(decision, TextIfAny),
             FIELD(decidedOn, TextIfAny), FIELD(note, LooseOptString))

QJsonObject StreetRenameEntry::toJson() const {
    return recordBody(*this);
}
