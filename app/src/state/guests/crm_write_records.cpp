#include "state/guests/crm_write_records.h"

#include "state/common/record_fields.h"

RECORD_TABLE(NewCrmTask, FIELD(customerId, Id), FIELD(reason, Text), FIELD(description, Text),
             FIELD(assigneeUserId, Id), FIELD(dueAt, Instant))

RECORD_TABLE(NewAudience, FIELD(name, Text), FIELD(segmentId, Id), FIELD(systemSegment, Text),
             FIELD(channel, Text), FIELD(controlPercent, Text), FIELD(attributionDays, Whole))

RECORD_TABLE(SegmentSpan, FIELD(from, Whole), FIELD(to, Whole))

// The forms of "value" share the key: a node sets one of them, and only a set member is written.
RECORD_TABLE(SegmentNode, FIELD(op, Text), FIELD(items, Records<SegmentNode>), FIELD(field, Text),
             FIELD(cmp, Text), member<&R::codes, Texts>("value"), member<&R::wholes, ListOf<Whole>>("value"),
             member<&R::span, Nested<SegmentSpan>>("value"), member<&R::value, Text>("value"),
             FIELD(windowDays, SmallWhole))

bool SegmentNode::operator==(const SegmentNode&) const = default;
