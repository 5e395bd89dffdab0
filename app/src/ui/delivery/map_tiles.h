#pragma once
// The tile layer of a branch's map, as its server names the tiles.

#include "state/delivery/zone_records.h"
#include "widgets/map_tile_layer.h"

// 256 px tiles from the map's template and subdomains, native zooms 0 to 17, fading in; the
// requests name the map view and the program to the tile server.
TabroTileSource mapTiles(const DeliveryMap& map);
