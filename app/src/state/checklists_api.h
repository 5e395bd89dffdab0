#pragma once
// Checklists: who manages the branch's checklist templates, assignments and runs.

#include "state/business_controller.h"

class ChecklistsApi {
public:
    explicit ChecklistsApi(BusinessController& controller) : _c(controller) {}

    // A place right; no module decides it.
    static bool canManageChecklists(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("checklist.manage"));
    }

private:
    [[maybe_unused]] BusinessController& _c;
};
