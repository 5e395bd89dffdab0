#include "ui/staff/team_mood_tab.h"

#include "state/business_controller.h"

#include <QVariant>

namespace {
// Kept on the controller itself, so that each controller has its own mark.
constexpr const char* kMoodRequest = "teamMoodRequest";
} // namespace

bool requestTeamMood(BusinessController& controller) {
    controller.setProperty(kMoodRequest, true);
    return true;
}

bool takeTeamMoodRequest(BusinessController& controller) {
    const bool requested = controller.property(kMoodRequest).toBool();
    controller.setProperty(kMoodRequest, QVariant());
    return requested;
}
