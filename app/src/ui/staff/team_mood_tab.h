#pragma once
// Team mood: a hint elsewhere asks the staff section to open on the mood tab.

class BusinessController;

// Marks the controller with a request to open the mood tab; true.
bool requestTeamMood(BusinessController& controller);
// The mark (false without one), cleared: a request is handed out once.
bool takeTeamMoodRequest(BusinessController& controller);
