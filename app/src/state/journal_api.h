/*
 * Shows the journal section to whoever holds at least one of the five view rights listed; no
 * server call is made.
 */
#pragma once
// Journal: who sees the journal section.

#include "state/business_controller.h"
#include "state/rights.h"

class JournalApi {
public:
    static bool canSeeJournal(const BusinessController& c) {
        return holdsAny(c.permissions(), {"journal.orders.view", "journal.finance.view", "journal.till.view",
                                          "journal.settings.view", "journal.system.view"});
    }
};
