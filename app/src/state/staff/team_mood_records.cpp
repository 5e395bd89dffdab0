/*
 * Ties the members of the mood records to their JSON, each with the reader that takes its value.
 * The tables build on one another: MoodFigures serves the totals as well as every point, branch
 * and position, MoodPoint serves both the overall series and a branch's own, and TeamMood gathers
 * them all.
 */
#include "state/staff/team_mood_records.h"

#include "state/common/record_fields.h"

// RECORD_FIELDS in the header names only the record, so a member added to a struct needs its entry
// in the table here too.
RECORD_TABLE(TeamMoodSettings, FIELD(canManage, LooseTrue), FIELD(enabled, LooseTrue),
             FIELD(showNames, LooseTrue))

RECORD_TABLE(MoodFigures, FIELD(average, LooseOptText), FIELD(answers, OrEmpty<LooseSafeWhole>),
             FIELD(hardPct, LooseOptText))

// A point's, a branch's and a position's figures stand in their own object.
RECORD_TABLE(MoodPoint, FIELD(period, LooseOptString),
             member<&R::figures, LooseNested<MoodFigures>>("").readOnly())

RECORD_TABLE(MoodBranch, FIELD(restaurantId, LooseOptText), FIELD(name, LooseString),
             member<&R::figures, LooseNested<MoodFigures>>("").readOnly(),
             FIELD(series, LooseList<MoodPoint>))

RECORD_TABLE(MoodPosition, FIELD(positionId, LooseOptText), FIELD(name, LooseString),
             member<&R::figures, LooseNested<MoodFigures>>("").readOnly())

RECORD_TABLE(MoodComment, FIELD(id, LooseOptText), FIELD(score, OrEmpty<LooseSafeWhole>),
             FIELD(businessDate, LooseOptString), FIELD(restaurantName, LooseString),
             FIELD(positionName, LooseString), FIELD(employeeName, LooseString), FIELD(comment, LooseString))

RECORD_TABLE(TeamMood, FIELD(by, LooseString), FIELD(total, LooseNested<MoodFigures>),
             FIELD(previous, LooseNested<MoodFigures>), FIELD(series, LooseList<MoodPoint>),
             FIELD(restaurants, LooseList<MoodBranch>), FIELD(positions, LooseList<MoodPosition>),
             FIELD(showNames, LooseTrue), FIELD(comments, LooseList<MoodComment>))
