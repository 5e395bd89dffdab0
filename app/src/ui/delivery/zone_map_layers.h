#pragma once
// What the zone editor's map shows, read from the editor's state: the polygons in painting order
// (the areas, the zone file's polygons, the draft) and the markers (the draft's points, the
// border handles, the branch point and the file's point). It remembers where each area's handles
// lie among the markers, so that a drag moves only what it drags.

#include "ui/delivery/zone_editor_state.h"
#include "widgets/map_view.h"

#include <functional>
#include <optional>

inline TabroMapPoint onMap(const GeoPoint& point) {
    return {.lat = point.lat, .lng = point.lng};
}

inline GeoPoint fromMap(const TabroMapPoint& point) {
    return {.lat = point.lat, .lng = point.lng};
}

class ZoneMapLayers {
public:
    // What the border handles and the branch point do when pressed, moved and let go.
    struct Hooks {
        std::function<void(const TabroMarkerPointer&, ZoneHold, std::optional<GeoPoint>)> down;
        std::function<void(const TabroMarkerPointer&)> move;
        std::function<void()> end;
        std::function<void(int area, int vertex)> askDelete;
    };

    static QList<TabroMapPolygon> polygons(const ZoneEditorScreenState& state);
    QList<TabroMapMarker> markers(const ZoneEditorScreenState& state, const Hooks& hooks);
    // Moves what the drag under way moves (the branch point, or a vertex with its two midpoints
    // and its area); false when the handles no longer line up with the markers shown (a midpoint
    // became a vertex) and the layers must be set again whole.
    bool moveHeld(TabroMapView& view, const ZoneEditorScreenState& state) const;

private:
    // Where each area's handles start (its midpoints, then its vertices), and the branch point's.
    QList<int> _handlesAt;
    int _branchMarkerAt = -1;
};
