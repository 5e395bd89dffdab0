#include "ui/delivery/map_tiles.h"

namespace {
// Tile servers ask to be told who fetches: the map component and the program.
const QByteArray kUserAgent = QByteArrayLiteral("TabroMapView/1.0 (ovelka_business)");
} // namespace

TabroTileSource mapTiles(const DeliveryMap& map) {
    return {.urlTemplate = map.urlTemplate,
            .subdomains = map.subdomains,
            .tileSize = 256,
            .minNativeZoom = 0,
            .maxNativeZoom = 17,
            .fadeIn = true,
            .userAgent = kUserAgent};
}
