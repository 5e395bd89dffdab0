#pragma once
// The zone cards of the zone editor's side panel: an active zone with its terms and its drawn
// parts, and a switched-off zone. Their actions are offered only in the editor's view mode.

#include "state/delivery/zone_records.h"

#include <functional>

class QWidget;

struct ZoneCardActions {
    std::function<void(const Zone&)> edit;
    std::function<void(const Zone&, bool on)> switchTo;
    // The area at that position of the editor's working list.
    std::function<void(int area)> removeArea;
    std::function<void(const Zone&)> draw;
};

QWidget* zoneCard(const Zone& zone, const QList<ZoneArea>& areas, bool editable, bool view,
                  const ZoneCardActions& actions);
QWidget* inactiveZoneCard(const Zone& zone, bool editable, bool view, const ZoneCardActions& actions);
