#pragma once
// Floating windows the shell can build again from a stored reference: pinned windows are saved
// by kind and reference and reopened at the next start. Their kinds are added to the area
// registry, whose windowKinds the shell reads.

#include "ui/common/area_registry.h"
#include "ui/control/problem_card.h"

#include <QString>

#include <optional>

class BusinessController;
struct InventoryItem;

// The windows of the kinds the shell knows itself (the problem window is the problem card's, the
// suppliers window purchasing's).
// The recipe window of a semi-finished item. Not among the kinds above: it is not opened
// again after a restart.
WindowSpec semiRecipeWindow(BusinessController& controller, InventoryItem item,
                            std::optional<QString> versionId = std::nullopt);
