#pragma once
// The waiting-decisions counter of the central state.

#include <QCoro/QCoroTask>

class BusinessController;

// Reads how many decisions wait for the user into the counter. Never fails: on any failure
// the counter keeps its count; of overlapping refreshes the newest answer wins.
QCoro::Task<void> refreshWaiting(BusinessController& c);
