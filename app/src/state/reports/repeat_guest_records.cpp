/*
 * Ties the repeat-guest records to their loose JSON readers, nested from page to guest to order.
 * The page's counts fall back through OrEmpty, while a guest's daysToRepeat does without it, so
 * that none stays distinct from 0 days.
 */
#include "state/reports/repeat_guest_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

// quantity and orderNo are optional and can tell a missing value from an empty text; the other
// fields are plain texts and cannot.
RECORD_TABLE(RepeatGuestOrder, FIELD(id, LooseString), FIELD(quantity, LooseOptText), FIELD(orderNo, LooseOptText),
             FIELD(restaurantName, LooseString), FIELD(businessDate, LooseString))

RECORD_TABLE(RepeatGuest, FIELD(customerId, LooseString), FIELD(name, LooseString), FIELD(phone, LooseString),
             FIELD(firstDate, LooseString), FIELD(repeated, LooseTrue), FIELD(daysToRepeat, LooseSafeWhole),
             FIELD(orders, LooseObjects<RepeatGuestOrder>))

RECORD_TABLE(RepeatGuestsPage, FIELD(count, OrEmpty<LooseSafeWhole>), FIELD(guests, OrEmpty<LooseSafeWhole>),
             FIELD(repeatedCount, OrEmpty<LooseSafeWhole>), FIELD(repeatDays, OrEmpty<LooseSafeWhole>),
             FIELD(repeatLastFirstDay, LooseString), FIELD(fullPhones, LooseTrue),
             FIELD(items, LooseObjects<RepeatGuest>))
