/*
 * Ties the shift QR settings and the check-in points to the JSON keys of the server's answers,
 * read loosely field by field.
 */
#include "state/staff/shift_qr_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

RECORD_TABLE(ShiftQrSettings, FIELD(mode, LooseString), FIELD(version, IntCount))

RECORD_TABLE(CheckinPoint, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(kind, LooseString),
             FIELD(active, LooseTrue), FIELD(paired, LooseTrue), FIELD(lastSeenAt, LooseString))
