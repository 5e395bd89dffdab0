#pragma once
// The id of the branch a call is made for: the current one. Without one the call fails with
// NoBranchChosen before anything is sent, and the page says to choose a branch.

#include <QString>

class BusinessController;

QString chosenBranchId(const BusinessController& c);
